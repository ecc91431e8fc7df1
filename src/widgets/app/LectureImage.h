#pragma once

#include <QImage>
#include <QString>

namespace orvane {

// Largest picture the tracing window decodes, in megabytes: a 10,000 x 8,000
// scan in 32 bits takes 320.
constexpr int LimiteImageMo = 1024;

// Decodes the picture at chemin as it is stored (no automatic rotation), in a
// format that paints fast. False with a French reason when it cannot.
bool LireImage(const QString &chemin, QImage &image, QString &raison);

} // namespace orvane
