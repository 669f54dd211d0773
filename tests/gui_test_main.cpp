// SPDX-License-Identifier: MIT
// Test entry for suites that need fonts and images but no widgets.
#include "offscreen_qt.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const auto application = StartOffscreen<QGuiApplication>("gui_tests");
    return RUN_ALL_TESTS();
}
