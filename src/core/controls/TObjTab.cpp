#include "controls/TObjTab.h"

namespace orvane {

void TObjTab::Assign(const TObjTab &src)
{
    nomtab = src.nomtab + QStringLiteral("(2)");
}

} // namespace orvane
