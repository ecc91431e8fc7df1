#pragma once

#include "controls/TCustomTabsZQ.h"
#include "controls/TModeleDcTabControl.h"

namespace orvane {

// The case tab strip: the tab strip whose tabs carry TObjTab objects, with
// its undoable operations (see TModeleDcTabControl). Every change of the set
// or order of tabs, including undo, redo and drag and drop, emits OnChange.
class TdcTabControl : public TCustomTabsZQ, public TModeleDcTabControl
{
    Q_OBJECT

public:
    explicit TdcTabControl(QWidget *parent = nullptr);
    ~TdcTabControl() override;

    bool CanChangeSel(int ixNvTab, const QString &SelSrt) override;

protected:
    void Changer() override;
    void Repeindre(int ix) override;
};

} // namespace orvane
