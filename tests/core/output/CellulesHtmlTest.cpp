/*
 * Checks that CellulesHtml returns one list of cells per HTML table, each cell reduced to whether
 * it is a header and its class. Decrire turns those cells into "TH:class" or "TD:class" strings so
 * that a whole table compares in one assertion.
 */
#include "output/CellulesHtml.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

QStringList Decrire(const QList<TCelluleHtml> &cellules)
{
    QStringList l;
    for (const TCelluleHtml &c : cellules)
        l << (c.Entete ? QStringLiteral("TH:") : QStringLiteral("TD:")) + c.Classe;
    return l;
}

} // namespace

TEST(CellulesHtml, CellsOfEachTableInTheOrderWritten)
{
    // The input mixes tag case, double, single and missing quotes, spaces around "=", a table
    // nested inside a cell, and an escaped "&lt;td&gt;". None of that escaped text may count as a
    // cell.
    const QString html = QStringLiteral(
        "<style>td { border: 1px solid black; }</style><body>&nbsp;<TABLE class=\"table95\" >\r\n"
        "<COLGROUP><COL width=\"50%\" align=\"left\"></COLGROUP><TR class=\"styltitcol\" >\r\n"
        "<TH class=\"styltitcol\" width=\"50%\" align=\"left\" >a</TH>\r\n"
        "<th class='x y' >b</th><TD>c</TD></TR>\r\n</TABLE><p>&nbsp;</p>"
        "<table><tr><td class=stylcol>d<table><tr><Td CLASS = \"in\">e</td></tr></table></td>"
        "<td class=\"stylcolodd\">f</td></tr></table><p>&lt;td&gt;</p>");
    const QList<QList<TCelluleHtml>> t = CellulesHtml(html);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(Decrire(t[0]),
        QStringList(
            { QStringLiteral("TH:styltitcol"), QStringLiteral("TH:x y"), QStringLiteral("TD:") }));
    // a nested table comes after the one holding it, which keeps its own cells
    EXPECT_EQ(Decrire(t[1]),
        QStringList({ QStringLiteral("TD:stylcol"), QStringLiteral("TD:stylcolodd") }));
    EXPECT_EQ(Decrire(t[2]), QStringList({ QStringLiteral("TD:in") }));
    // Cells and rows outside any TABLE tag give no table at all, so the result is empty rather
    // than one stray list.
    EXPECT_TRUE(CellulesHtml(QStringLiteral("<td>x</td><TR>")).isEmpty());
}
