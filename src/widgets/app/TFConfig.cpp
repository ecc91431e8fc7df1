/*
 * Runs a modal dialog that lists typed parameters, one row per line of a spec, and lets the user
 * edit the selected row. TParametresConfig holds the lines and a working copy of the values. A
 * custom delegate paints each row, with the label in the header's first column and the value or a
 * colour swatch beside it, so the header's section width is read at every paint.
 * ConfigurerParametres loads the saved window state before calling Preparer, so a stored label
 * width is applied first and Preparer only sizes the column when no width was stored.
 */
#include "app/TFConfig.h"

#include "app/TFSelListe.h"
#include "output/CouleurQt.h"
#include "output/CouleursTrace.h"
#include "shared/Garde.h"
#include "shared/WinRegFiche.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#ifdef ORVANE_IMPRESSION
#include <QPrinterInfo>
#endif

namespace orvane {

namespace {

// Qt supplies printer names only when built with ORVANE_IMPRESSION; otherwise the list is empty.
QStringList NomsImprimantes()
{
#ifdef ORVANE_IMPRESSION
    return QPrinterInfo::availablePrinterNames();
#else
    return {};
#endif
}

// Label in the header's column, value (or colour) beside it.
class TDelegueParams : public QStyledItemDelegate
{
public:
    TDelegueParams(TFConfig *f) : QStyledItemDelegate(f), FF(f) {}

    // Without Params nothing is painted, not even the background. W is read from the header at
    // each paint, so a dragged separator moves labels and values together.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const TParametresConfig *prm = FF->Params.get();
        if (!prm)
            return;
        const int i = index.row();
        const QRect r = option.rect;
        const int W = FF->LargeurLibelles();
        const int x0 = r.left();
        p->save();
        const bool sel = option.state & QStyle::State_Selected;
        p->fillRect(r, option.palette.color(sel ? QPalette::Highlight : QPalette::Base));
        p->setPen(option.palette.color(sel ? QPalette::HighlightedText : QPalette::Text));
        const QChar type = prm->Type(i);
        // A row of type '0' gets no value. Type '7' fills its value cell, inset by 2 px, with the
        // colour made from the value text. Any other type draws its value as text starting at the
        // label column's width.
        if (type != u'0') {
            if (type == u'7') {
                const QRect c(QPoint(x0 + W + 2, r.top() + 2), QPoint(r.right() - 2, r.bottom() - 2));
                p->fillRect(c, CouleurVersQColor(TCouleurTrace(CouleurParametre(prm->Valeur(i)))));
            } else {
                p->drawText(QRect(x0 + W, r.top(), r.right() - x0 - W, r.height()),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, prm->Valeur(i));
            }
        }
        // Labels of rows that have a value are indented by 10 px. With W = 80, the label gets the
        // rect from x0+10, 69 px wide, and the value starts at x0+80. A type '0' label starts at
        // x0 and is 79 px wide.
        const int dx = type != u'0' ? 10 : 0;
        p->drawText(QRect(x0 + dx, r.top(), qMax(0, W - 1 - dx), r.height()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, prm->Libelle(i));
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Only the height is forced, to match the uniform item sizes set on the list.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), TFConfig::HauteurLigne);
    }

private:
    TFConfig *FF;
};

} // namespace

// A TCle can be built only by the header's friends, so only they can create the dialog.
TFConfig::TFConfig(TCle, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FConfig"));
    WR = std::make_unique<TWinRegFiche>(this);
    WR->OnChargeReg = [this] { WRChargeReg(); };
    WR->OnRangeReg = [this] { WRRangeReg(); };
    resize(460, 320);

    // The model only gives the header its two column titles; the list below does not use it.
    auto *modele = new QStandardItemModel(0, 2, this);
    modele->setHorizontalHeaderLabels({QStringLiteral("paramètre"), QString()});
    HC = new QHeaderView(Qt::Horizontal, this);
    HC->setModel(modele);
    HC->setMinimumSectionSize(LargeurMinSection);
    HC->setStretchLastSection(true);
    HC->setSectionsClickable(false);
    HC->resizeSection(0, 80);
    HC->setFixedHeight(HC->fontMetrics().height() + 10);

    LbParams = new QListWidget(this);
    LbParams->setItemDelegate(new TDelegueParams(this));
    LbParams->setUniformItemSizes(true);

    BtModifier = new QPushButton(QStringLiteral("Modifier ..."), this);
    BtRechercher = new QPushButton(QStringLiteral("Rechercher ..."), this);
    BBok = new QPushButton(QStringLiteral("OK"), this);
    BBann = new QPushButton(QStringLiteral("Annuler"), this);
    BBaide = new QPushButton(QStringLiteral("Aide"), this);
    BBok->setDefault(true);
    BBaide->setEnabled(false);

    auto *l = new QVBoxLayout(this);
    l->setSpacing(0);
    l->addWidget(HC);
    l->addWidget(LbParams, 1);
    auto *le = new QHBoxLayout;
    le->addWidget(BtModifier);
    le->addWidget(BtRechercher);
    le->addStretch();
    auto *lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(BBok);
    lb->addWidget(BBann);
    lb->addWidget(BBaide);
    l->addSpacing(6);
    l->addLayout(le);
    l->addSpacing(6);
    l->addLayout(lb);

    // The delegate reads the section width when painting, so dragging the separator must repaint
    // the list.
    connect(HC, &QHeaderView::sectionResized, LbParams->viewport(), [this] { LbParams->viewport()->update(); });
    connect(LbParams, &QListWidget::itemSelectionChanged, this, Garde([this] { MajBoutons(); }));
    connect(LbParams, &QListWidget::itemDoubleClicked, this, Garde([this] { Editer(false); }));
    connect(BtModifier, &QPushButton::clicked, this, Garde([this] { Editer(false); }));
    connect(BtRechercher, &QPushButton::clicked, this, Garde([this] { Editer(true); }));
    connect(BBok, &QPushButton::clicked, this, &QDialog::accept);
    connect(BBann, &QPushButton::clicked, this, &QDialog::reject);
}

TFConfig::~TFConfig() = default;

int TFConfig::LargeurLibelles() const
{
    return HC->sectionSize(0);
}

void TFConfig::Preparer(const QString &caption, const QString &spec, const QString &valeurs)
{
    setWindowTitle(caption);
    Params = std::make_unique<TParametresConfig>(spec, valeurs);
    Params->ListeImprimantes = NomsImprimantes;
    Params->ChoisirDansListe = SelectionnerDansListe;
    LbParams->clear();
    // The column is at least LargeurMinSection wide, or the widest label plus 16 px: a label 120
    // px wide gives 136.
    int large = LargeurMinSection;
    const QFontMetrics fm(LbParams->font());
    for (int i = 0; i < Params->NbLignes(); ++i) {
        LbParams->addItem(Params->Libelle(i));
        large = qMax(large, fm.horizontalAdvance(Params->Libelle(i)) + 16);
    }
    // Without a width chosen by the user, the labels show whole.
    if (WR->GetStr(QStringLiteral("Sep")).isEmpty())
        HC->resizeSection(0, large);
    MajBoutons();
}

int TFConfig::LigneChoisie() const
{
    // The list takes a current line without selecting it (when it gets the
    // focus, or by Ctrl and an arrow): the line edited is the one selected.
    const QList<QListWidgetItem *> choisies = LbParams->selectedItems();
    // Returns -1 when nothing is selected. MajBoutons passes that value unchanged to PeutModifier
    // and PeutRechercher.
    return choisies.isEmpty() ? -1 : LbParams->row(choisies.first());
}

void TFConfig::MajBoutons()
{
    const int i = LigneChoisie();
    // Both buttons stay disabled while Params is unset.
    BtModifier->setEnabled(Params && Params->PeutModifier(i));
    BtRechercher->setEnabled(Params && Params->PeutRechercher(i));
}

void TFConfig::Editer(bool recherche)
{
    if (!Params)
        return;
    Garder([&] { Params->Editer(LigneChoisie(), recherche); });
    // The delegate paints the values, so the viewport is repainted after the edit.
    LbParams->viewport()->update();
}

void TFConfig::mouseDoubleClickEvent(QMouseEvent *e)
{
    QDialog::mouseDoubleClickEvent(e);
    // A double-click that reaches the dialog itself edits the selected row, as Modifier does.
    Garder([this] { Editer(false); });
}

void TFConfig::WRChargeReg()
{
    // The stored width defaults to LargeurMinSection and is never less than it: a saved 30 comes
    // back as 50.
    HC->resizeSection(0, qMax(LargeurMinSection, WR->GetLong(QStringLiteral("Sep"), LargeurMinSection)));
}

void TFConfig::WRRangeReg()
{
    // Saved under "Sep", the key that Preparer checks before sizing the column itself.
    WR->PutLong(QStringLiteral("Sep"), HC->sectionSize(0));
}

bool ConfigurerParametres(const QString &caption, const QString &spec, QString &valeurs)
{
    TFConfig f(TFConfig::TCle{}, FichePrincipale());
    // Loading the window state first lets WRChargeReg apply the saved width before Preparer
    // decides whether to size the column.
    f.WR->ChargeFenReg(QString());
    f.Preparer(caption, spec, valeurs);
    const bool ok = f.exec() == QDialog::Accepted;
    // Only an accepted dialog copies its working values back.
    if (ok)
        valeurs = f.valtxt();
    // The state is saved on both outcomes, so a width set before Annuler is kept.
    f.WR->RangeFenReg();
    return ok;
}

} // namespace orvane
