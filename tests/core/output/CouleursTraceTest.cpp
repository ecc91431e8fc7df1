/*
 * Checks how an eight-entry colour table is written as text and read back. Each value is written
 * in decimal and followed by a tab. Reading an empty text leaves the table untouched. Missing or
 * unreadable fields become 0, and fields past the eighth are ignored.
 */
#include "output/CouleursTrace.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(CouleursTrace, DefaultsWrittenAsEightTabEndedFields)
{
    EXPECT_EQ(CouleursVersTexte(CouleursTraceDefaut),
        QStringLiteral("16777215\t0\t32768\t128\t65280\t16711935\t16711680\t255\t"));
}

TEST(CouleursTrace, TextRoundTrip)
{
    // A negative value and a hex-written one must both survive the decimal text round trip.
    TTableCouleurs t = { 1, -2, 3, 4, 5, 6, 7, 0x123456 };
    TTableCouleurs lu = CouleursTraceDefaut;
    TexteVersCouleurs(CouleursVersTexte(t), lu);
    EXPECT_EQ(lu, t);
}

TEST(CouleursTrace, ReadingStoredTexts)
{
    struct Cas
    {
        QString texte;
        TTableCouleurs attendu;
    } cas[] = {
        // never stored: the table keeps its values
        { QString(), CouleursTraceDefaut },
        // missing fields and a bad one give black, the rest as stored
        { QStringLiteral("255\tabc\t 12 \t"), { 255, 0, 12, 0, 0, 0, 0, 0 } },
        { QStringLiteral("$FF\t1\t2\t3\t4\t5\t6\t7\t8\t9"), { 255, 1, 2, 3, 4, 5, 6, 7 } },
    };
    for (const Cas &c : cas) {
        TTableCouleurs t = CouleursTraceDefaut;
        TexteVersCouleurs(c.texte, t);
        EXPECT_EQ(t, c.attendu) << c.texte.toStdString();
    }
}
