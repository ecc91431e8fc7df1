/*
 * Destroying a tab object forgets its identity; Assign copies only the name, with "(2)" appended.
 */
#include "controls/TObjTab.h"

#include "shared/RegistreIds.h"

namespace orvane {

TObjTab::~TObjTab()
{
    OublierObjet(this);
}

void TObjTab::Assign(const TObjTab &src)
{
    nomtab = src.nomtab + QStringLiteral("(2)");
}

} // namespace orvane
