/*
 * Tests the colour settings dialog, which edits the global table CouleursTrace of eight drawing
 * elements. Because the table is global, the fixture resets it to the defaults before and after
 * each test. Selecting a row, whether by click or by keys, asks the scripted colour chooser. A
 * confirmed colour goes into the table and calls ReDessiner, while a cancel leaves both unchanged.
 * The table is stored in the settings between runs as a tab-separated line.
 */
#include "output/TFParamsClrs.h"

#include "output/CouleurQt.h"
#include "output/CouleursTrace.h"
#include "shared/DialoguesScript.h"
#include "shared/WinRegFiche.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class TFParamsClrsTest : public ::testing::Test
{
protected:
    // Any colour left over from another test would break the comparisons with the defaults.
    void SetUp() override { CouleursTrace = CouleursTraceDefaut; }
    void TearDown() override { CouleursTrace = CouleursTraceDefaut; }

    // Declared before the dialog, so scripting is active whenever the dialog asks and still in
    // place when it is destroyed.
    TDialoguesScriptPortee dialogues;
    TFParamsClrs fen;
    // Counts calls to ReDessiner.
    int redessins = 0;
};

} // namespace

TEST_F(TFParamsClrsTest, ListsTheEightElements)
{
    ASSERT_EQ(fen.LBxElts->count(), 8);
    EXPECT_EQ(fen.windowTitle(), QStringLiteral("Paramétrage des couleurs"));
    EXPECT_EQ(fen.LBxElts->item(0)->text(), QStringLiteral("Fond d'écran"));
    EXPECT_EQ(fen.LBxElts->item(2)->text(), QStringLiteral("Niveau supérieur de l'ouvrage fini"));
    EXPECT_EQ(fen.LBxElts->item(7)->text(), QStringLiteral("Funiculaire"));
}

TEST_F(TFParamsClrsTest, ConfirmedColourChangesTheTableAndRedraws)
{
    fen.ReDessiner = [this] { ++redessins; };
    // Only one answer is queued, so the second click finds the queue empty and is treated as a
    // cancel.
    dialogues.ReponsesCouleur = { QVariant::fromValue(quint32(0x00FF00)) };
    fen.LBxEltsClick(7);
    EXPECT_EQ(CouleursTrace[7], 0x00FF00);
    EXPECT_EQ(redessins, 1);

    // cancelled: nothing changes, nothing is redrawn
    fen.LBxEltsClick(3);
    // 128 is element 3's default, the fourth value in the stored default line.
    EXPECT_EQ(CouleursTrace[3], 128);
    EXPECT_EQ(redessins, 1);
}

TEST_F(TFParamsClrsTest, SelectingWithTheKeysOpensTheChooser)
{
    dialogues.ReponsesCouleur = { QVariant::fromValue(quint32(0x123456)) };
    // Changing the current row alone opens the chooser; the emptied queue shows it was asked.
    fen.LBxElts->setCurrentRow(5);
    EXPECT_EQ(CouleursTrace[5], 0x123456);
    EXPECT_TRUE(dialogues.ReponsesCouleur.isEmpty());
}

// A colour chosen in one run is in force at the start of the next; never
// stored, the defaults stay.
TEST(TFParamsClrs, ColoursKeptInTheSettingsBetweenRuns)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    TDialoguesScriptPortee d;
    CouleursTrace = CouleursTraceDefaut;
    // One simulated program run: the dialog exists while the settings are loaded and stored, so
    // its colours are read at the start and written at the end.
    auto run = [](const std::function<void()> &pendant) {
        QWidget principale;
        principale.setObjectName(QStringLiteral("FBaseM2"));
        TWinRegFiche wr(&principale);
        wr.NomAppli = QStringLiteral("Orvane");
        DefinirFichePrincipale(&principale);
        {
            TFParamsClrs fen;
            wr.ChargeReg(0);
            pendant();
            wr.RangeReg(-1);
        }
        DefinirFichePrincipale(nullptr);
    };
    run([] { EXPECT_EQ(CouleursTrace, CouleursTraceDefaut); });
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KAV"),
        QStringLiteral("Orvane"));
    // Each of the eight values is stored in decimal and followed by a tab, the last included.
    EXPECT_EQ(s.value(QStringLiteral("FParamsClrs/paramsclrs")).toString(),
        QStringLiteral("16777215\t0\t32768\t128\t65280\t16711935\t16711680\t255\t"));
    run([] { CouleursTrace[7] = 0x00FF00; });
    // Reset between runs, so the value checked next can only come from the settings.
    CouleursTrace = CouleursTraceDefaut;
    run([] { EXPECT_EQ(CouleursTrace[7], 0x00FF00); });
    // Loading and storing the colours must show no message.
    EXPECT_TRUE(d.Messages.isEmpty()) << d.Messages.join(u'|').toStdString();
    CouleursTrace = CouleursTraceDefaut;
}

TEST_F(TFParamsClrsTest, CaptionsAreWrittenInTheirColour)
{
    fen.show();
    QApplication::processEvents();
    const QImage im
        = fen.LBxElts->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = fen.LBxElts->visualItemRect(fen.LBxElts->item(7));
    // 15 pixels, or the font's height where it is taller (descenders whole).
    ASSERT_EQ(r.height(), qMax(15, QFontMetrics(fen.LBxElts->font()).height()));
    // Looks for any strongly red pixel inside element 7's row.
    bool rouge = false;
    for (int y = r.top(); y <= r.bottom() && !rouge; ++y)
        for (int x = r.left(); x <= r.right() && !rouge; ++x) {
            const QColor c = im.pixelColor(x, y);
            rouge = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(rouge);
}

// Opening the dialog selects nothing: the list taking the focus must not ask
// for a colour.
TEST_F(TFParamsClrsTest, OpeningAsksForNoColour)
{
    dialogues.ReponsesCouleur = { QVariant::fromValue(quint32(0x123456)) };
    fen.show();
    fen.LBxElts->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // A window-activation focus event must not select a row, so the single queued answer is still
    // unused.
    QFocusEvent fe(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(fen.LBxElts, &fe);
    EXPECT_EQ(dialogues.ReponsesCouleur.size(), 1);
    EXPECT_EQ(CouleursTrace[0], 16777215);
    // an arrow key then selects, and that asks
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Moving down selects row 1, which asks for its colour and takes the queued answer.
    QApplication::sendEvent(fen.LBxElts, &bas);
    EXPECT_TRUE(dialogues.ReponsesCouleur.isEmpty());
    EXPECT_EQ(CouleursTrace[1], 0x123456);
}

// Closed as the desktop's dialogs are: Escape, or its own button.
TEST_F(TFParamsClrsTest, EscapeOrTheButtonClosesIt)
{
    // Round 0 closes with Escape, round 1 with the dialog's own button.
    for (int fois = 0; fois < 2; ++fois) {
        bool ouverte = false;
        QTimer::singleShot(0, &fen, [&] {
            ouverte = fen.isVisible();
            if (fois == 0) {
                fen.LBxElts->setFocus();
                QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(fen.LBxElts, &echap);
            } else {
                fen.BtFermer->click();
            }
        });
        // The fallback closes with 99 after 2 s; a result other than 99 shows the dialog closed by
        // itself.
        QTimer::singleShot(2000, &fen, [&] { fen.done(99); }); // never hang
        // Runs the dialog modally; the posted action runs inside its event loop.
        fen.executer();
        EXPECT_TRUE(ouverte);
        EXPECT_NE(fen.result(), 99) << fois;
        EXPECT_FALSE(fen.isVisible());
    }
    // Closing the dialog changes no colour.
    EXPECT_EQ(CouleursTrace, CouleursTraceDefaut);
}

// An element whose colour is the list's own background is still seen: its
// caption, beside the outlined sample, is written in the list's text colour.
TEST_F(TFParamsClrsTest, AWhiteElementStaysReadable)
{
    const QColor fond = fen.LBxElts->palette().color(QPalette::Base);
    // Element 0 gets exactly the list's background colour.
    CouleursTrace[0] = QColorVersCouleur(fond);
    fen.show();
    QApplication::processEvents();
    const QImage im = fen.LBxElts->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = fen.LBxElts->visualItemRect(fen.LBxElts->item(0));
    // the caption alone: right of the sample, which is as high as the row
    int marques = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left() + r.height() + 2; x <= r.right(); ++x) {
            const QColor c = im.pixelColor(x, y);
            // A pixel whose lightness differs from the background by more than 100 counts as
            // caption ink; more than 30 such pixels mean the caption is visible.
            if (std::abs(c.lightness() - fond.lightness()) > 100)
                ++marques;
        }
    EXPECT_GT(marques, 30);
}
