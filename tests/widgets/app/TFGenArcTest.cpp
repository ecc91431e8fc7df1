/*
 * Checks the arch generator dialog by scripting what the user does and reading the joint lines it
 * returns, empty when the dialog is cancelled or closed. Each test queues its actions on a
 * zero-delay timer, so they run only once executer has shown the dialog and is waiting. Messages
 * the dialog shows are recorded by the scripted dialogs rather than displayed, so refusals are
 * compared with TGenerateurArc's message constants.
 */
#include "app/TFGenArc.h"
#include "app/TGenerateurArc.h"
#include "controls/TGenEdit.h"
#include "shared/DialoguesScript.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class FenGenArc : public ::testing::Test
{
protected:
    TDialoguesScriptPortee Dlg;
    TFGenArc F;

    // Sets the five fields with setText, so no key handling is involved.
    void Remplir(const QString &portee, const QString &fleche, const QString &hclav,
                 const QString &nclav, const QString &pied)
    {
        F.GEdPortee->setText(portee);
        F.GEdFleche->setText(fleche);
        F.GEdHClav->setText(hclav);
        F.GEdNClav->setText(nclav);
        F.GEdLargeurPied->setText(pied);
    }

    // Runs the dialog with what the user does once it is shown.
    QString Executer(std::function<void()> action)
    {
        // Zero delay: the action runs from the event loop executer waits in, after the dialog is
        // shown.
        QTimer::singleShot(0, &F, std::move(action));
        return F.executer();
    }
};

TEST_F(FenGenArc, OkGivesTheJointLines)
{
    EXPECT_EQ(FGenArc, &F);
    const QString r = Executer([this] {
        Remplir("10", "5", "0.5", "4", "0");
        F.BBOK->click();
    });
    EXPECT_TRUE(Dlg.Messages.isEmpty());
    // The first line ends the same way as each of the five.
    EXPECT_EQ(r.count(QStringLiteral("\r\n")), 5);
    EXPECT_TRUE(r.startsWith(QStringLiteral("  -4.750    0.000   -5.250    0.000\r\n")));
}

TEST_F(FenGenArc, RefusalKeepsTheDialogOpenUntilCancel)
{
    bool ouvert = false;
    const QString r = Executer([this, &ouvert] {
        // A fleche of 5.01 against a portee of 10 is refused as excessive, while 5 is accepted in
        // the first test.
        Remplir("10", "5.01", "0.5", "4", "0");
        F.BBOK->click();
        ouvert = F.isVisible();
        // a text that is no number is not read as 0
        Remplir("10", "5", "0.5", "4", "2,5");
        F.BBOK->click();
        F.BBAnnuler->click();
    });
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(r, QString());
    EXPECT_EQ(Dlg.Messages, (QStringList{TGenerateurArc::MsgFlecheExcessive,
                                         QStringLiteral("Largeur en pied (si coupole) (m) : valeur incorrecte")}));
}

TEST_F(FenGenArc, VoussoirWithoutAreaIsRefusedAndTheCountCanBeMended)
{
    bool ouvert = false;
    const QString r = Executer([this, &ouvert] {
        Remplir("24", "11.9", "0.1", "1", "0");
        F.BBOK->click();
        ouvert = F.isVisible();
        // Only the count is changed; the other four fields keep their values for the second OK.
        F.GEdNClav->setText("2");
        F.BBOK->click();
    });
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(Dlg.Messages, QStringList{TGenerateurArc::MsgClaveauSansSurface});
    EXPECT_EQ(r.count(QStringLiteral("\r\n")), 3);
}

// What the calculation would refuse is refused here, as typed in the fields.
TEST_F(FenGenArc, LinesTheCaseWouldRefuseAreNotGenerated)
{
    bool ouvert = false;
    const QString r = Executer([this, &ouvert] {
        // The first set is refused on the height, the second on the portee; each refusal leaves
        // the dialog open.
        Remplir("0.825", "6.95e-310", "1.64e308", "17", "0");
        F.BBOK->click();
        Remplir("4e9", "1e9", "2", "11", "0");
        F.BBOK->click();
        ouvert = F.isVisible();
        F.BBAnnuler->click();
    });
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(r, QString());
    ASSERT_EQ(Dlg.Messages.size(), 2);
    EXPECT_TRUE(Dlg.Messages[0].startsWith(TGenerateurArc::MsgHauteurHorsLimites)) << Dlg.Messages[0].toStdString();
    EXPECT_TRUE(Dlg.Messages[1].startsWith(TGenerateurArc::MsgPorteeHorsLimites)) << Dlg.Messages[1].toStdString();
}

TEST_F(FenGenArc, DomeIsAnnouncedThenGenerated)
{
    const QString r = Executer([this] {
        Remplir("10", "5", "0.5", "4", "2");
        F.BBOK->click();
        F.GEdNClav->setText("5");
        F.BBOK->click();
    });
    // A foot width of 2 asks for a dome: the count 4 is refused as even, and 5 is accepted after a
    // notice, giving six lines, the last ending in 2.000.
    EXPECT_EQ(Dlg.Messages, (QStringList{TGenerateurArc::MsgCoupolePaire, TGenerateurArc::AvisCoupole}));
    EXPECT_EQ(r.count(QStringLiteral("\r\n")), 6);
    EXPECT_TRUE(r.endsWith(QStringLiteral("   2.000\r\n")));
}

TEST_F(FenGenArc, ClosingTheWindowReturnsNothing)
{
    EXPECT_EQ(Executer([this] { F.close(); }), QString());
    EXPECT_TRUE(Dlg.Messages.isEmpty());
}

} // namespace
