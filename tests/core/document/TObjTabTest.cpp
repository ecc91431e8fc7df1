/*
 * Checks that TObjTab::Assign drops the destination's own name and names it after its source with
 * "(2)" appended, even when the source name is empty.
 */
#include "controls/TObjTab.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(TObjTab, AssignNamesTheCopyAfterItsSource)
{
    TObjTab a, b, c, vide, d;
    a.nomtab = QStringLiteral("A");
    b.nomtab = QStringLiteral("garde");
    b.Assign(a);
    EXPECT_EQ(b.nomtab, QStringLiteral("A(2)"));
    c.Assign(b);
    EXPECT_EQ(c.nomtab, QStringLiteral("A(2)(2)"));
    d.Assign(vide);
    EXPECT_EQ(d.nomtab, QStringLiteral("(2)"));
}
