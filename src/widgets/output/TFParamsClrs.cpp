#include "output/TFParamsClrs.h"

#include "output/CouleurQt.h"
#include "output/CouleursTrace.h"
#include "shared/Dialogues.h"
#include "shared/Polices.h"
#include "shared/WinRegFiche.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane {

QPointer<TFParamsClrs> FParamsClrs;

const QString TFParamsClrs::NomValeur = QStringLiteral("paramsclrs");

namespace {

constexpr int HauteurElement = 15;

double Luminance(const QColor &c)
{
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// Text of colour c can be read on fond: their contrast ratio is not near 1
// (pure green on white, the default, still passes).
bool Lisible(const QColor &c, const QColor &fond)
{
    const double a = Luminance(c), b = Luminance(fond);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 1.25;
}

// Each caption in its own colour, over the background the list gives the
// item (highlight when selected).
class TDelegueCouleurs : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(
        QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int i = index.row();
        p->save();
        const bool choisi = option.state.testFlag(QStyle::State_Selected);
        const QColor fond = option.palette.color(choisi ? QPalette::Highlight : QPalette::Base);
        const QColor texte = option.palette.color(choisi ? QPalette::HighlightedText : QPalette::Text);
        p->fillRect(option.rect, fond);
        QColor couleur = texte;
        if (i >= 0 && i < NbCouleursTrace)
            couleur = CouleurVersQColor(CouleursTrace[size_t(i)]);
        // A sample of the colour, outlined, so that a colour equal to the
        // list's own (white) is still seen.
        const int cote = option.rect.height() - 4;
        const QRect echantillon(option.rect.left() + 2, option.rect.top() + 2, cote, cote);
        p->fillRect(echantillon, couleur);
        p->setPen(texte);
        p->drawRect(echantillon.adjusted(0, 0, -1, -1));
        // The caption in its colour, unless that colour cannot be read on
        // the item's background.
        p->setPen(Lisible(couleur, fond) ? couleur : texte);
        p->setFont(option.font);
        p->drawText(option.rect.adjusted(cote + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            index.data().toString());
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A font taller than the row would lose its descenders.
        const int h = qMax(HauteurElement, option.fontMetrics.height());
        return QSize(QStyledItemDelegate::sizeHint(option, index).width() + HauteurElement + 2, h);
    }
};

} // namespace

TFParamsClrs::TFParamsClrs(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FParamsClrs"));
    WR = std::make_unique<TWinRegFiche>(this);
    WR->OnChargeReg = [this] { WRChargeReg(); };
    WR->OnRangeReg = [this] { WRRangeReg(); };
    setWindowTitle(QStringLiteral("Paramétrage des couleurs"));
    resize(318, 188);
    PnFen = new QWidget(this);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(PnFen);
    LBxElts = new QListWidget(PnFen);
    auto *lp = new QVBoxLayout(PnFen);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(LBxElts);
    // Closed as any dialog of the desktop: this button, Escape or the title bar.
    BtFermer = new QPushButton(QStringLiteral("Fermer"), PnFen);
    BtFermer->setObjectName(QStringLiteral("BtFermer"));
    BtFermer->setAutoDefault(false);
    auto *bas = new QHBoxLayout;
    bas->setContentsMargins(4, 0, 4, 4);
    bas->addStretch();
    bas->addWidget(BtFermer);
    lp->addLayout(bas);
    connect(BtFermer, &QPushButton::clicked, this, &QDialog::accept);
    LBxElts->setFont(PoliceChasseFixe(QStringLiteral("Courier New"), 13));
    LBxElts->setUniformItemSizes(true);
    LBxElts->setItemDelegate(new TDelegueCouleurs(LBxElts));
    LBxElts->addItems({
        QStringLiteral("Fond d'écran"),
        QStringLiteral("Claveaux"),
        QStringLiteral("Niveau supérieur de l'ouvrage fini"),
        QStringLiteral("Héberges"),
        QStringLiteral("Charges permanentes"),
        QStringLiteral("Charges d'exploitation"),
        QStringLiteral("Charges ELU"),
        QStringLiteral("Funiculaire"),
    });
    // A click opens the colour chooser, even on the element already selected;
    // with the keys, every change of selection does.
    connect(LBxElts, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *it) { LBxEltsClick(LBxElts->row(it)); });
    connect(LBxElts, &QListWidget::currentRowChanged, this, &TFParamsClrs::Selection);
}

void TFParamsClrs::Selection(int ligne)
{
    if (QApplication::mouseButtons() != Qt::NoButton)
        return; // the click that follows opens it
    // The list taking the focus makes its first row current without
    // selecting it: that is no choice of the user's.
    const QListWidgetItem *it = LBxElts->item(ligne);
    if (!it || !it->isSelected())
        return;
    LBxEltsClick(ligne);
}

void TFParamsClrs::executer()
{
    exec();
}

void TFParamsClrs::LBxEltsClick(int i)
{
    if (i < 0 || i >= NbCouleursTrace)
        return;
    auto c = quint32(CouleursTrace[size_t(i)]);
    if (!Dialogues().ChoisirCouleur(c))
        return;
    CouleursTrace[size_t(i)] = TCouleurTrace(c & 0xFFFFFF);
    LBxElts->viewport()->update();
    if (ReDessiner)
        ReDessiner();
}

TFParamsClrs::~TFParamsClrs() = default;

void TFParamsClrs::WRChargeReg()
{
    TexteVersCouleurs(WR->GetStr(NomValeur));
}

void TFParamsClrs::WRRangeReg()
{
    WR->PutStr(NomValeur, CouleursVersTexte());
}

} // namespace orvane
