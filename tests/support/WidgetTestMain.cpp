// Entry point of the widget tests: one application object, offscreen.
#include "shared/TApplicationOrvane.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvane::TApplicationOrvane app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
