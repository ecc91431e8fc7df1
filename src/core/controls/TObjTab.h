#pragma once

#include <QString>

namespace orvane {

// The object carried by one tab of the case tab strip. The strip creates,
// copies and frees such objects without knowing what they hold.
class TObjTab
{
public:
    QString nomtab;

    TObjTab() = default;
    // Its identity (in tab texts and undo records) resolves to null once gone.
    virtual ~TObjTab();
    TObjTab(const TObjTab &) = delete;
    TObjTab &operator=(const TObjTab &) = delete;

    // Makes this object a copy of src; the copy's tab is named after src's
    // with "(2)" appended.
    virtual void Assign(const TObjTab &src);
};

} // namespace orvane
