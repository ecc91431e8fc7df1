#include "shared/Ansi.h"

namespace orvane {

namespace {

// Bytes 80-9F of Windows-1252; the five bytes the code page leaves undefined
// map to the C1 control of the same value, so that they survive a round trip.
constexpr char16_t Table80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char VersOctet(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i)
        if (Table80[i] == u)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray VersAnsi(const QString &texte)
{
    QByteArray r;
    r.reserve(texte.size());
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c.isHighSurrogate() && i + 1 < n && texte[i + 1].isLowSurrogate()) {
            // One character beyond the BMP: one substitute, not two.
            r += '?';
            ++i;
        } else if (c.isSurrogate()) {
            r += '?';
        } else {
            r += VersOctet(c.unicode());
        }
    }
    return r;
}

QString DepuisAnsi(const QByteArray &octets)
{
    QString r(octets.size(), Qt::Uninitialized);
    QChar *d = r.data();
    for (const char o : octets) {
        const auto b = static_cast<unsigned char>(o);
        *d++ = QChar(b >= 0x80 && b < 0xA0 ? Table80[b - 0x80] : char16_t(b));
    }
    return r;
}

QString EnAnsi(const QString &texte)
{
    return DepuisAnsi(VersAnsi(texte));
}

QStringList HorsAnsi(const QString &texte)
{
    QStringList r;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        QString car(c);
        if (c.isHighSurrogate() && i + 1 < n && texte[i + 1].isLowSurrogate())
            car += texte[++i];
        else if (!c.isSurrogate() && (c == u'?' || VersOctet(c.unicode()) != '?'))
            continue;
        if (!r.contains(car))
            r << car;
    }
    return r;
}

} // namespace orvane
