// Keys as the window system queues them, delivered when the event loop next
// turns. Offscreen has no public way to queue them: this program alone uses
// Qt's private window-system interface, so that a Qt whose private headers
// change breaks this test and no other.
#include "controls/TDataControl.h"
#include "controls/TFMiniInput.h"

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "SaisieCopieEssai.h"

#include <gtest/gtest.h>

using namespace orvane;

using FileSystemeFenetres = SaisieCopie;

// A key the window system queued while a command runs waits for the end of
// the command, though the command serves events while it waits (its busy
// cursor): it lands on the value the undo put back, not in the middle.
TEST_F(FileSystemeFenetres, AKeyQueuedDuringACommandWaitsForItsEnd)
{
    OuvrirCopie(QStringLiteral("file"));
    ASSERT_FALSE(HasFatalFailure());
    SelectionnerOnglet(1);
    TdcGenEdit *poids = Poids();
    EntrerDans(poids);
    ASSERT_EQ(QApplication::focusWidget(), poids);
    QTest::keyClick(poids, '7');
    Repos();
    ASSERT_TRUE(F->AcEditUndo->isEnabled());
    QWindow *fenetre = F->windowHandle();
    ASSERT_NE(fenetre, nullptr);
    for (QEvent::Type t : { QEvent::KeyPress, QEvent::KeyRelease })
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            fenetre, t, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    F->AcEditUndo->trigger();
    // The undo took the text typed; the key is still queued.
    EXPECT_EQ(poids->text().toStdString(), "7");
    EXPECT_TRUE(F->DC->Historique().Libelles(TModeleDataControl::URundo).isEmpty());
    Repos();
    EXPECT_EQ(poids->text().toStdString(), "4");
    QTest::keyClick(poids, Qt::Key_Tab);
    Repos();
    EXPECT_EQ(Base().PoiVolRempl, 4.0);
    EXPECT_EQ(F->DC->Historique().Libelles(TModeleDataControl::URundo).size(), 1);
}

// "=" and the keys typed right after it, queued together as a fast typist's
// are, aimed at the main window: the popup shows when "=" is handled and
// takes every one of them, though the window system still aims them at the
// main window (a window manager gives the popup the keys late). The window's
// undo key typed in the popup is the popup's, and the window is not closed
// while it shows. Enter takes the expression; a Tab after it leaves the
// field with the value, which reaches the case.
TEST_F(FileSystemeFenetres, KeysQueuedRightAfterEqualsAllReachThePopup)
{
    const struct {
        const char *champ;
        // \r Enter, \x1b Esc, \t Tab, \b Alt+Backspace (the window's undo),
        // \x04 the window system asking the main window to close
        const char *touches;
        const char *texte;   // the field's text afterwards
        const char *suivant; // the field the focus ends in
        double valeur;       // the case's value afterwards, when taken
    } cas[] = {
        {"GEdLrgArc", "=1.5\r\t", "1.50", "GEdCreuxJoint", 1.5},
        {"GEdLrgArc", "=1\b.5\r\t", "0.50", "GEdCreuxJoint", 0.5},
        {"GEdNbMinJts", "=1.5*2\r\t", "3", "GEdNbPtsPassage", 3},
        {"GEdLrgArc", "=1.5\x1b", nullptr, "GEdLrgArc", 0},
        {"GEdLrgArc", "=2\x04.5\r\t", "2.50", "GEdCreuxJoint", 2.5},
    };
    OuvrirCopie(QStringLiteral("vite"));
    ASSERT_FALSE(HasFatalFailure());
    SelectionnerOnglet(1);
    // A change first, which the undo key would take back.
    TdcGenEdit *poids = Poids();
    EntrerDans(poids);
    QTest::keyClick(poids, '7');
    QTest::keyClick(poids, Qt::Key_Tab);
    Repos();
    ASSERT_EQ(Base().PoiVolRempl, 7.0);
    QWindow *fenetre = F->windowHandle();
    ASSERT_NE(fenetre, nullptr);
    D.Questions.clear();
    for (const auto &c : cas) {
        SCOPED_TRACE(QString::fromLatin1(c.touches).toHtmlEscaped().toStdString());
        TdcGenEdit *g = Champ(c.champ);
        ASSERT_NE(g, nullptr);
        // Offscreen, the window the popup took the activation from does not
        // get it back.
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
        EntrerDans(g);
        const QString avant = g->text();
        const double valeurAvant = g->GE_TypeVal() == _double ? Base().LargeurArc : Base().NbJointsMin;
        for (const char *t = c.touches; *t; ++t) {
            if (*t == '\x04') {
                QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(fenetre);
                continue;
            }
            Qt::Key k = Qt::Key(QChar::fromLatin1(*t).toUpper().unicode());
            QString texte(QChar::fromLatin1(*t));
            Qt::KeyboardModifiers mods = Qt::NoModifier;
            if (*t == '\r')
                k = Qt::Key_Return;
            else if (*t == '\x1b')
                k = Qt::Key_Escape;
            else if (*t == '\t')
                k = Qt::Key_Tab;
            else if (*t == '\b') {
                k = Qt::Key_Backspace;
                mods = Qt::AltModifier;
            }
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                    fenetre, type, k, mods, texte);
        }
        // A popup the keys left open (a fault) is closed, so that the test
        // never hangs on it.
        QTimer secours;
        secours.setSingleShot(true);
        QObject::connect(&secours, &QTimer::timeout, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<TFMiniInput *>(w); f && f->isVisible())
                    f->reject();
        });
        secours.start(3000);
        Repos();
        EXPECT_EQ(g->text().toStdString(), c.texte ? c.texte : avant.toStdString());
        EXPECT_EQ(F->focusWidget(), Champ(c.suivant));
        const double valeur = g->GE_TypeVal() == _double ? Base().LargeurArc : Base().NbJointsMin;
        EXPECT_EQ(valeur, c.texte ? c.valeur : valeurAvant);
        EXPECT_EQ(Base().PoiVolRempl, 7.0);
        EXPECT_TRUE(F->isVisible());
        EXPECT_TRUE(D.Questions.isEmpty()) << D.Questions.join(QStringLiteral(" / ")).toStdString();
    }
}
