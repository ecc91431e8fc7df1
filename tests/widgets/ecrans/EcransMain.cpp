// Entry point of the tests on the offscreen screens of a layout file,
// whatever the environment says.
#include "shared/TApplicationOrvane.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANE_ECRANS);
    orvane::TApplicationOrvane app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
