/*
 * Tests how the program finds the traced picture when a document moves between systems.
 * NomImageDecalq takes the file name from a path written with backslashes, slashes or a drive
 * prefix. TrouverImageDecalq looks for that name beside the document when the stored path does not
 * lead to the picture.
 */
#include "app/CheminImageDecalq.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TEST(CheminImage, NameOfAPathWrittenByEitherSystem)
{
    const std::pair<const char *, const char *> cas[] = {
        {"C:\\Relevés\\pont\\x.tif", "x.tif"}, {"/home/k/scan.TIFF", "scan.TIFF"},
        {"\\\\srv\\dep\\a b.png", "a b.png"}, {"D:y.jpg", "y.jpg"}, {"seul.tif", "seul.tif"},
        {"", ""}};
    for (const auto &[chemin, nom] : cas)
        EXPECT_EQ(NomImageDecalq(QString::fromUtf8(chemin)), QString::fromUtf8(nom)) << chemin;
}

TEST(CheminImage, AMissingPictureIsFoundBesideTheDocument)
{
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("x.tif"));
    const QString document = dir.filePath(QStringLiteral("Pont.OVR"));
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // A stored path that exists is returned as it is.
    EXPECT_EQ(TrouverImageDecalq(image, document), image);
    // A missing path from either system is resolved by its name, x.tif, in the document's folder.
    EXPECT_EQ(TrouverImageDecalq(QStringLiteral("C:\\Relevés\\x.tif"), document), image);
    EXPECT_EQ(TrouverImageDecalq(QStringLiteral("/nulle/part/x.tif"), document), image);
    // nothing beside the document, or no document to look beside
    EXPECT_EQ(TrouverImageDecalq(QStringLiteral("C:\\Relevés\\y.tif"), document), QString());
    EXPECT_EQ(TrouverImageDecalq(QStringLiteral("C:\\Relevés\\x.tif"), QString()), QString());
    // a folder of that name is no picture
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("d.tif")));
    EXPECT_EQ(TrouverImageDecalq(QStringLiteral("C:\\d.tif"), document), QString());
}

} // namespace
