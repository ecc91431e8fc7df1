// Entry point of the widget tests: one application object, offscreen.
#include "shared/TApplicationOrvane.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// QTest's key clicks leave their modifiers held in the toolkit's state, where
// a window a later test starts reads Ctrl as the key that resets the window
// positions: every test ends with them let go.
class TModificateursRelaches : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        if (QGuiApplication::keyboardModifiers() == Qt::NoModifier)
            return;
        QWidget w;
        QTest::keyRelease(&w, Qt::Key_Control, Qt::NoModifier);
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvane::TApplicationOrvane app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TModificateursRelaches);
    return RUN_ALL_TESTS();
}
