/*
 * Puts an image on the system clipboard, replacing whatever it held.
 */
#include "output/PressePapiersImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace orvane {

void CopierImagePressePapiers(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

} // namespace orvane
