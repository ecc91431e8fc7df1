#include "output/TFParamsClrs.h"

#include "output/CouleurQt.h"
#include "output/CouleursTrace.h"
#include "shared/Dialogues.h"
#include "shared/WinRegFiche.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace orvane {

QPointer<TFParamsClrs> FParamsClrs;

const QString TFParamsClrs::NomValeur = QStringLiteral("paramsclrs");

namespace {

constexpr int HauteurElement = 15;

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
        if (option.state & QStyle::State_Selected)
            p->fillRect(option.rect, option.palette.color(QPalette::Highlight));
        else
            p->fillRect(option.rect, option.palette.color(QPalette::Base));
        if (i >= 0 && i < NbCouleursTrace)
            p->setPen(CouleurVersQColor(CouleursTrace[size_t(i)]));
        p->setFont(option.font);
        p->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            index.data().toString());
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), HauteurElement);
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
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(13);
    LBxElts->setFont(f);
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
