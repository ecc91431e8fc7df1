#pragma once

#include "controls/TCustomGenEdit.h"

namespace orvane {

// The typed edit field as dialogs use it.
class TGenEdit : public TCustomGenEdit
{
public:
    using TCustomGenEdit::TCustomGenEdit;
};

} // namespace orvane
