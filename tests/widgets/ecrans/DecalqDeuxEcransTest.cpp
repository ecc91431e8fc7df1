// The tracing window on two screens side by side, each 1000 x 700.
#include "shared/DialoguesScript.h"

#include "DecalqEssai.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orvane;

namespace {

class DecalqDeuxEcrans : public testing::Test
{
protected:
    QTemporaryDir Dir;
    TDialoguesScriptPortee Dlg;
    TDonneesAppli DA;
    std::unique_ptr<TFDecalqarc> F;

    void SetUp() override
    {
        const QString image = Dir.filePath(QStringLiteral("arche.png"));
        QImage img(200, 150, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(image));
        DA.InitDA();
        DA.Data.DataCalq.PathImage = image;
        F = std::make_unique<TFDecalqarc>();
    }

    // Opens the window, does actions while it shows, and closes it.
    void Ouvrir(const std::function<void()> &actions)
    {
        QString jts;
        ExecuterDecalq(*F, DA, jts, [&] {
            QApplication::processEvents();
            actions();
        });
    }
};

// Spread over both screens by the user through the window system, it opens
// again as large, not fitted to one screen.
TEST_F(DecalqDeuxEcrans, ASizeTheUserGaveIsKeptWhenItOpensAgain)
{
    const QRect bornes(150, 20, 1700, 650);
    Ouvrir([&] {
        F->windowHandle()->setGeometry(bornes);
        QApplication::processEvents();
        ASSERT_EQ(F->geometry(), bornes);
    });
    QRect cadre;
    QSize taille;
    Ouvrir([&] {
        cadre = F->frameGeometry();
        taille = F->size();
    });
    EXPECT_EQ(taille, bornes.size()) << taille.width() << 'x' << taille.height();
    EXPECT_TRUE(QRect(0, 0, 2000, 700).contains(cadre));
}

} // namespace
