#pragma once

class QImage;

namespace orvane {

// Puts a picture on the clipboard in place of its content.
void CopierImagePressePapiers(const QImage &image);

} // namespace orvane
