#include "shared/Ansi.h"
#include "shared/Crc32.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(Ansi, TableWindows1252)
{
    const QString texte = QStringLiteral("a€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ\u00A0é\u00FF");
    const QByteArray attendu("a\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97"
                             "\x98\x99\x9A\x9B\x9C\x9E\x9F\xA0\xE9\xFF");
    EXPECT_EQ(VersAnsi(texte), attendu);
    EXPECT_EQ(DepuisAnsi(attendu), texte);
}

TEST(Ansi, ChaqueOctetFaitLAllerRetour)
{
    QByteArray tous;
    for (int b = 0; b < 256; ++b)
        tous += char(b);
    const QString t = DepuisAnsi(tous);
    EXPECT_EQ(t.size(), 256);
    EXPECT_EQ(VersAnsi(t), tous);
}

TEST(Ansi, CaracteresAbsentsDeviennentPointDInterrogation)
{
    // One '?' per character, a pair of surrogates included; a lone surrogate too.
    EXPECT_EQ(VersAnsi(QStringLiteral("Āx\u0100\U0001F600y")), QByteArray("?x??y"));
    EXPECT_EQ(VersAnsi(QString(QChar(0xD800)) + QLatin1Char('z')), QByteArray("?z"));
}

// What a save must name: each lost character once, in order; nothing for
// a text the code page holds, '?' and the five undefined bytes included.
TEST(Ansi, CaracteresPerdusNommesUneFois)
{
    EXPECT_TRUE(HorsAnsi(QStringLiteral("é œ € ³ ’ … ? Ÿ") + QChar(0x81) + QChar(0x9D)).isEmpty());
    EXPECT_EQ(HorsAnsi(QStringLiteral("γ ŵ γ 😀 é 😀")),
              (QStringList{ QStringLiteral("γ"), QStringLiteral("ŵ"), QStringLiteral("😀") }));
    const QString seul(QChar(0xD800));
    EXPECT_EQ(HorsAnsi(QStringLiteral("a") + seul + QStringLiteral("b")), QStringList{ seul });
    EXPECT_EQ(EnAnsi(QStringLiteral("γ = 20 kN/m³ 😀 €")), QStringLiteral("? = 20 kN/m³ ? €"));
}

TEST(Crc32, ValeursDeReference)
{
    EXPECT_EQ(CalculerCRC("abc", 3), 0xC6496BF2u);
    EXPECT_EQ(CRCChaine(QStringLiteral("abc")), 0x1B957D29u);
    EXPECT_EQ(CRCChaine(QString()), 0xFFFFFFFFu);
    EXPECT_EQ(CalculerCRC(nullptr, 0), 0xDEBB20E3u);
}

TEST(Crc32, ChaineSommeLesDeuxOctetsDeChaqueCaractere)
{
    EXPECT_NE(CRCChaine(QStringLiteral("a\u0100")), CRCChaine(QStringLiteral("a\u0200")));
    // The same as summing the UTF-16LE bytes by hand, also past the chunk size.
    QString longue;
    for (int i = 0; i < 700; ++i)
        longue += QChar(0x30 + i);
    QByteArray octets;
    for (QChar c : longue) {
        octets += char(c.unicode() & 0xFF);
        octets += char(c.unicode() >> 8);
    }
    EXPECT_EQ(CRCChaine(longue), CalculerCRC(octets.constData(), int(octets.size())));
}

TEST(Crc32, MajParMorceaux)
{
    std::uint32_t crc;
    InitCRC(crc);
    MajCRC(crc, "ab", 2, false);
    MajCRC(crc, "c", 1, false);
    const unsigned char lg[4] = {3, 0, 0, 0};
    MajCRC(crc, lg, 4, false);
    EXPECT_EQ(crc, 0xC6496BF2u);
}
