#include "app/TImportListes.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TImportListes Import(const QString &ix, const QString &iy, const QString &ex, const QString &ey,
                     int unite)
{
    TImportListes im;
    im.listes = {ix, iy, ex, ey};
    im.unite = unite;
    return im;
}

TEST(ImportListes, ShortListsGiveZerosWhereTheyRanOut)
{
    // intrados in mm, no extrados
    EXPECT_EQ(Import("0 1000", "0 500", "", "", 3).ConstruireJoints(),
              QStringLiteral("0.00 0.00 0.00 0.00 \r\n1.00 0.50 0.00 0.00 \r\n"));
    EXPECT_EQ(Import("", "", "", "", 3).ConstruireJoints(), QStringLiteral("0.00 0.00 0.00 0.00 \r\n"));
    // the longest list sets the count; a word that is no number reads 0
    EXPECT_EQ(Import("1 2 3", "4", "x 6", "7 8", 0).ConstruireJoints(),
              QStringLiteral("1.00 4.00 0.00 7.00 \r\n2.00 0.00 6.00 8.00 \r\n3.00 0.00 0.00 0.00 \r\n"));
}

TEST(ImportListes, MagnitudesNoArchHasAreRefused)
{
    EXPECT_EQ(Import("0 1e200", "0", "", "", 3).Controle(),
              QStringLiteral("coord.X de l'intrados : la valeur 1e200 est hors des dimensions d'un arc"));
    EXPECT_EQ(Import("0", "0", "1 2", "5 -2E9", 0).Controle(),
              QStringLiteral("coord.Y de l'extrados : la valeur -2E9 est hors des dimensions d'un arc"));
    // judged in metres: 2e9 mm is 2000 km of survey grid, still accepted;
    // a word that is no number reads 0 as before
    EXPECT_EQ(Import("2e9 x", "7100000000", "", "", 3).Controle(), QString());
    EXPECT_EQ(Import("", "", "", "", 0).Controle(), QString());
}

TEST(ImportListes, UnitsDivideToMetres)
{
    const double attendus[] = {1250, 125, 12.5, 1.25};
    for (int u = 0; u < 4; ++u)
        EXPECT_DOUBLE_EQ(1250 / TImportListes::Diviseur(u), attendus[u]);
    EXPECT_EQ(TImportListes::Unites(), (QStringList{"m", "dm", "cm", "mm"}));
    EXPECT_EQ(Import("125", "250", "-5", "7.6", 2).ConstruireJoints(),
              QStringLiteral("1.25 2.50 -0.05 0.08 \r\n"));
}

TEST(ImportListes, LineBreaksAndTabsAroundOrInsideAListSeparateOnly)
{
    // A list left with a line break in front (or behind) adds no zero row,
    // and breaks or TABs between numbers separate them.
    EXPECT_EQ(Import("\r\n1000 2000\r\n", "0\r\n500", "1000\t2000", "  0    500 ", 3).ConstruireJoints(),
              QStringLiteral("1.00 0.00 1.00 0.00 \r\n2.00 0.50 2.00 0.50 \r\n"));
}

TEST(ImportListes, PasteMakesOneLineOfBlanks)
{
    EXPECT_EQ(TImportListes::NormaliserCollage(QStringLiteral("1\r\n2\t3  4")), QStringLiteral("1 2 3 4"));
    // one pass: longer runs of blanks are only halved
    EXPECT_EQ(TImportListes::NormaliserCollage(QStringLiteral("1    2   3")), QStringLiteral("1  2  3"));
    EXPECT_EQ(TImportListes::NormaliserCollage(QStringLiteral("1\t\t2")), QStringLiteral("1 2"));
}

TEST(ImportListes, PolylineListingGivesOneXAndOneYPerVertex)
{
    QString X, Y;
    TImportListes::ListesPolyligne(QStringLiteral("X=12.5 Y=3"), X, Y);
    EXPECT_EQ(X, QStringLiteral("12.5 "));
    EXPECT_EQ(Y, QStringLiteral("3 "));

    const QString listing = QStringLiteral(
        "LWPOLYLINE  Layer: \"0\"\r\n"
        "\r\n"
        "          at point  X=   1.5000  Y=   2.2500  Z=   0.0000\r\n"
        "   at point  X=-3.0000  Y=4.0000  Z=0.0000  \r\n");
    TImportListes::ListesPolyligne(listing, X, Y);
    // the header line has no "=": a blank in each text; the empty line nothing
    EXPECT_EQ(X, QStringLiteral(" 1.5000 -3.0000 "));
    EXPECT_EQ(Y, QStringLiteral(" 2.2500 4.0000 "));
}

TEST(ImportListes, FacesKeepTheirOwnLists)
{
    TImportListes im;
    im.DefinirListes(0, "1 2", "3 4");
    im.DefinirListes(1, "5", "6");
    EXPECT_EQ(im.listes, (std::array<QString, 4>{"1 2", "3 4", "5", "6"}));
    EXPECT_EQ(im.ListeX(1), QStringLiteral("5"));
    EXPECT_EQ(im.ListeY(0), QStringLiteral("3 4"));
}

} // namespace
