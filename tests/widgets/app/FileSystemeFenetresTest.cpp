// Keys as the window system queues them, delivered when the event loop next
// turns. Offscreen has no public way to queue them: this program alone uses
// Qt's private window-system interface, so that a Qt whose private headers
// change breaks this test and no other.
#include "controls/TDataControl.h"

#include <QTest>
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
