/*
 * Checks the dialog that turns lists of coordinates, pasted or typed, into joint lines: an X and a
 * Y list for the intrados on the first tab and for the extrados on the second, and a unit that
 * converts them to metres. OK returns one CRLF-ended line per point: intrados x and y, then
 * extrados x and y, zeros where a list is empty. Each test queues its actions on a zero-delay
 * timer before executer shows the dialog. The fixture keeps one dialog object, so a second run
 * shows the lists and unit the first left.
 */
#include "app/TFImportListes.h"
#include "shared/DialoguesScript.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class FenImportListes : public ::testing::Test
{
protected:
    TDialoguesScriptPortee Dlg;
    TFImportListes F;

    QString Executer(std::function<void()> action)
    {
        QTimer::singleShot(0, &F, std::move(action));
        return F.executer();
    }
    static void PressePapiers(const QString &t) { QGuiApplication::clipboard()->setText(t); }
};

TEST_F(FenImportListes, PastedListsInMillimetresBecomeJoints)
{
    EXPECT_EQ(FImportListes, &F);
    EXPECT_EQ(F.CmBxUnites->currentText(), QStringLiteral("mm"));
    const QString r = Executer([this] {
        EXPECT_EQ(F.TCIE->currentIndex(), 0);
        // a column copied from a spreadsheet, LF line ends
        PressePapiers(QStringLiteral("0\n1000\n"));
        F.BtCollerX->click();
        PressePapiers(QStringLiteral("0\t500"));
        F.BtCollerY->click();
        EXPECT_EQ(F.LEdCoX->text(), QStringLiteral("0 1000 "));
        EXPECT_EQ(F.LEdCoY->text(), QStringLiteral("0 500"));
        F.BBOK->click();
    });
    // In millimetres 1000 becomes 1.00 and 500 0.50; the empty extrados lists give zeros.
    EXPECT_EQ(r, QStringLiteral("0.00 0.00 0.00 0.00 \r\n1.00 0.50 0.00 0.00 \r\n"));
}

TEST_F(FenImportListes, HugeValueKeepsTheDialogOpenUntilMended)
{
    bool ouvert = false;
    const QString r = Executer([this, &ouvert] {
        // Index 0 is the metre unit, so values are taken as typed.
        F.CmBxUnites->setCurrentIndex(0);
        F.LEdCoX->setText(QStringLiteral("0 1e200"));
        F.LEdCoY->setText(QStringLiteral("0 1"));
        // 1e200 is refused and the dialog stays open; mending that one value lets OK go through.
        F.BBOK->click();
        ouvert = F.isVisible();
        F.LEdCoX->setText(QStringLiteral("0 2"));
        F.BBOK->click();
    });
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(Dlg.Messages,
              QStringList{QStringLiteral("coord.X de l'intrados : la valeur 1e200 est hors des dimensions d'un arc")});
    EXPECT_EQ(r, QStringLiteral("0.00 0.00 0.00 0.00 \r\n2.00 1.00 0.00 0.00 \r\n"));
}

TEST_F(FenImportListes, TabsKeepTheirListsAndTheUnitStays)
{
    const QString r = Executer([this] {
        F.LEdCoX->setText("1 2");
        F.LEdCoY->setText("3 4");
        F.TCIE->setCurrentIndex(1);
        // The extrados tab shows its own, still empty, lists.
        EXPECT_EQ(F.LEdCoX->text(), QString());
        // A polyline listing: each "at point" line gives the X= and Y= values taken.
        PressePapiers(QStringLiteral("LWPOLYLINE\r\n  at point  X=5.0  Y=6.0  Z=0\n  at point  X=7  Y=8  Z=0\n"));
        F.BtCollerAcad->click();
        EXPECT_EQ(F.LEdCoX->text(), QStringLiteral(" 5.0 7 "));
        EXPECT_EQ(F.LEdCoY->text(), QStringLiteral(" 6.0 8 "));
        F.TCIE->setCurrentIndex(0);
        EXPECT_EQ(F.LEdCoX->text(), QStringLiteral("1 2"));
        F.CmBxUnites->setCurrentIndex(0);
        F.BBOK->click();
    });
    // the blank the listing's header line left in front adds no row
    EXPECT_EQ(r, QStringLiteral("1.00 3.00 5.00 6.00 \r\n2.00 4.00 7.00 8.00 \r\n"));

    // the next run starts on the intrados with the same lists and unit
    const QString encore = Executer([this] {
        // The unit chosen in the first run is still set.
        EXPECT_EQ(F.CmBxUnites->currentText(), QStringLiteral("m"));
        EXPECT_EQ(F.LEdCoX->text(), QStringLiteral("1 2"));
        F.BBOK->click();
    });
    EXPECT_EQ(encore, r);
}

TEST_F(FenImportListes, CancelReturnsNothingAndKeepsWhatWasTyped)
{
    // Cancel returns nothing, yet the typed "12" is still there in the next run.
    EXPECT_EQ(Executer([this] {
        F.LEdCoX->setText("12");
        F.BBAnnuler->click();
    }),
              QString());
    EXPECT_EQ(Executer([this] {
        EXPECT_EQ(F.LEdCoX->text(), QStringLiteral("12"));
        F.close();
    }),
              QString());
}

} // namespace
