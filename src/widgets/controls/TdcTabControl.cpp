#include "controls/TdcTabControl.h"

namespace orvane {

TdcTabControl::TdcTabControl(QWidget *parent)
    : TCustomTabsZQ(parent)
    , TModeleDcTabControl(Modele())
{
    OnDropTabs = [this](int ix) { DeposerOnglets(ix); };
}

TdcTabControl::~TdcTabControl()
{
    // The objects go with the model; nobody hears of it any more.
    blockSignals(true);
}

bool TdcTabControl::CanChangeSel(int ixNvTab, const QString &SelSrt)
{
    return PeutChangerSelDc(ixNvTab, SelSrt);
}

void TdcTabControl::Changer()
{
    Change();
    update();
}

void TdcTabControl::Repeindre(int)
{
    update();
}

} // namespace orvane
