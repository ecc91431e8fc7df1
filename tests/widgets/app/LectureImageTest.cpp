/*
 * Checks that LireImage brings back images saved as mono, grayscale, full-colour and indexed files
 * at their size, in a 32-bit format, with their black and white pixels in place, and that a
 * missing file fails with a reason.
 */
#include "app/LectureImage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TEST(LectureImage, ScansOfEveryDepthComeBackReadyToPaint)
{
    QTemporaryDir dir;
    struct Cas { const char *nom; QImage::Format format; };
    const Cas cas[] = {{"scan.tif", QImage::Format_Mono}, {"gris.TIFF", QImage::Format_Grayscale8},
                       {"photo.png", QImage::Format_ARGB32}, {"plan.bmp", QImage::Format_Indexed8}};
    for (const Cas &c : cas) {
        QImage img(37, 21, c.format);
        if (c.format == QImage::Format_Indexed8 || c.format == QImage::Format_Mono) {
            // Index 0 is black and index 1 is white, so fill(1) whitens the image and the single
            // pixel at (3,4) is black.
            img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
            img.fill(1);
            img.setPixel(3, 4, 0);
        } else {
            img.fill(Qt::white);
            img.setPixelColor(3, 4, Qt::black);
        }
        const QString chemin = dir.filePath(QString::fromUtf8(c.nom));
        ASSERT_TRUE(img.save(chemin)) << c.nom;
        QImage lue;
        QString raison;
        ASSERT_TRUE(LireImage(chemin, lue, raison)) << c.nom << ' ' << raison.toStdString();
        EXPECT_EQ(lue.size(), QSize(37, 21)) << c.nom;
        EXPECT_TRUE(lue.format() == QImage::Format_RGB32 || lue.format() == QImage::Format_ARGB32_Premultiplied)
            << c.nom;
        // The black pixel must read gray 0 and its white neighbour 255, so the colours came
        // through neither lost nor swapped.
        EXPECT_EQ(qGray(lue.pixel(3, 4)), 0) << c.nom;
        EXPECT_EQ(qGray(lue.pixel(4, 4)), 255) << c.nom;
    }

    QImage lue;
    QString raison;
    EXPECT_FALSE(LireImage(dir.filePath(QStringLiteral("absente.tif")), lue, raison));
    EXPECT_EQ(raison, QStringLiteral("fichier introuvable"));
}

} // namespace
