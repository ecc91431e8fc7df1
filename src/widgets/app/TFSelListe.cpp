/*
 * Builds a single-choice list dialog and runs it modally under the main window. Its window
 * settings are read through TWinRegFiche before it opens and stored after it closes. OK or a
 * double click on a line accepts it.
 */
#include "app/TFSelListe.h"

#include "shared/WinRegFiche.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

TFSelListe::TFSelListe(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FSelListe"));
    setWindowTitle(QStringLiteral("Sélectionner un répertoire"));
    WR = std::make_unique<TWinRegFiche>(this);
    resize(320, 300);
    LBx = new QListWidget(this);
    LBx->setSelectionMode(QAbstractItemView::SingleSelection);
    Boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(LBx);
    l->addWidget(Boutons);
    connect(Boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(LBx, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

TFSelListe::~TFSelListe() = default;

bool SelectionnerDansListe(int &index, const QStringList &items, const QString &caption, QString &choix)
{
    TFSelListe f(FichePrincipale());
    f.WR->ChargeRegLocal(0);
    choix.clear();
    if (!caption.isEmpty())
        f.setWindowTitle(caption);
    f.LBx->addItems(items);
    const bool ok = f.exec() == QDialog::Accepted;
    if (ok) {
        // A line can be current without being selected, so the choice counts only when the current
        // item is selected. Otherwise index becomes -1 and choix stays empty.
        index = f.LBx->currentRow();
        if (f.LBx->currentItem() && f.LBx->currentItem()->isSelected())
            choix = f.LBx->currentItem()->text();
        else
            index = -1;
    }
    // Stored after either answer, OK or Cancel.
    f.WR->RangeRegLocal(-1);
    return ok;
}

} // namespace orvane
