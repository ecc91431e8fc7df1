/*
 * Computes a table-driven reflected CRC-32 whose input ends with the little-endian length of what
 * was summed; InitCRC followed by MajCRC calls makes one sum, which CalculerCRC and CRCChaine each
 * run from start to end.
 */
#include "shared/Crc32.h"

#include <array>

namespace orvane {

namespace {

// Entry i is byte i shifted through eight steps, XORing the polynomial each time a 1 bit falls
// out, so Alimenter needs only one lookup per byte.
constexpr std::array<std::uint32_t, 256> FaireTable()
{
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

constexpr std::array<std::uint32_t, 256> Table = FaireTable();

void Alimenter(std::uint32_t &crc, const unsigned char *p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        crc = Table[(crc ^ p[i]) & 0xFFu] ^ (crc >> 8);
}

} // namespace

void InitCRC(std::uint32_t &crc)
{
    crc = 0xFFFFFFFFu;
}

void MajCRC(std::uint32_t &crc, const void *buffer, int longueur, bool avecLongueur)
{
    // A negative length feeds nothing (and counts as 0).
    const std::uint32_t n = longueur > 0 ? std::uint32_t(longueur) : 0u;
    if (n > 0)
        Alimenter(crc, static_cast<const unsigned char *>(buffer), n);
    if (avecLongueur) {
        // The length bytes come from shifts, so they are little-endian whatever the host: a length
        // of 258 feeds 02 01 00 00.
        const unsigned char lg[4] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                     static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
        Alimenter(crc, lg, 4);
    }
}

std::uint32_t CalculerCRC(const void *buffer, int longueur)
{
    std::uint32_t crc;
    InitCRC(crc);
    MajCRC(crc, buffer, longueur, true);
    return crc;
}

std::uint32_t CRCChaine(const QString &s)
{
    std::uint32_t crc;
    InitCRC(crc);
    // An empty string returns the initial register, whereas CalculerCRC with length 0 still feeds
    // four zero length bytes.
    if (s.isEmpty())
        return crc;
    // UTF-16LE whatever the host order; chunks keep the stack buffer small.
    unsigned char tampon[512];
    std::size_t k = 0;
    for (const QChar c : s) {
        tampon[k++] = static_cast<unsigned char>(c.unicode() & 0xFF);
        tampon[k++] = static_cast<unsigned char>(c.unicode() >> 8);
        // Each character adds two bytes and the buffer size is even, so k reaches 512 exactly and
        // never goes past it.
        if (k == sizeof tampon) {
            Alimenter(crc, tampon, k);
            k = 0;
        }
    }
    Alimenter(crc, tampon, k);
    const std::uint32_t n = std::uint32_t(s.size()) * 2u;
    const unsigned char lg[4] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                 static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
    Alimenter(crc, lg, 4);
    return crc;
}

} // namespace orvane
