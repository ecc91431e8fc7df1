// Entry point of the tests on two screens side by side (offscreen, each
// 1000 x 700), whatever the environment says.
#include "shared/TApplicationOrvane.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANE_DEUX_ECRANS);
    orvane::TApplicationOrvane app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
