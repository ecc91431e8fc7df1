#pragma once

#include <QString>

#include <cstdint>

namespace orvane {

// CRC-32 (reflected, polynomial EDB88320) always followed by the length of
// what was summed, without final inversion.
void InitCRC(std::uint32_t &crc);
void MajCRC(std::uint32_t &crc, const void *buffer, int longueur, bool avecLongueur);
std::uint32_t CalculerCRC(const void *buffer, int longueur);
// Over the UTF-16LE bytes of s, then their byte count; FFFFFFFF for "".
std::uint32_t CRCChaine(const QString &s);

} // namespace orvane
