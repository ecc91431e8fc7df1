/*
 * Builds the dialog for choosing the language of the outputs and runs it. The calculation-note
 * texts are loaded first if they hold no language. Their languages are listed sorted, with the
 * active one preselected, and on OK the chosen name is made active.
 */
#include "app/TFSelLangue.h"

#include "app/TextesNdC.h"
#include "shared/WinRegFiche.h"

#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

TFSelLangue::TFSelLangue(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sélection de la langue pour les sorties"));
    CBxLng = new QComboBox(this);
    CBxLng->setToolTip(QStringLiteral("La liste des langues disponibles pour l'édition des notes de calcul."));
    auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Langue active :"), this));
    l->addWidget(CBxLng);
    l->addWidget(b);
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool SelectionnerLangue()
{
    TFSelLangue f(FichePrincipale());
    if (TextesNdC().SansLangue())
        ChargerTextesNdC(true);
    QStringList noms = TextesNdC().Langues();
    noms.sort();
    f.CBxLng->addItems(noms);
    // indexOf gives -1 when the active name is not among the listed ones, and the combo then
    // starts with no line selected.
    f.CBxLng->setCurrentIndex(int(noms.indexOf(NomLangueActive())));
    // The dialog opens with its top-left corner at the mouse.
    f.move(QCursor::pos());
    const bool ok = f.exec() == QDialog::Accepted;
    if (ok)
        ChoisirLangue(f.CBxLng->currentText());
    return ok;
}

} // namespace orvane
