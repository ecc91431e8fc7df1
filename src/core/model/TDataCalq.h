#pragma once

#include <QString>

#include <cstdint>

namespace orvane {

// Tracing data of a picture.
struct TDataCalq
{
    QString PathImage;           // path of the picture
    QString jointspix;           // traced joints in pixels, one line of text
    std::int32_t XrefPix = 0;    // reference point, pixels
    std::int32_t YrefPix = 0;
    std::int32_t NbPixParM = 0;  // pixels per metre
    double NiveauPtRef = 0.0;    // level of the reference point, m
};

} // namespace orvane
