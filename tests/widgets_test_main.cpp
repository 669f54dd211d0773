// Test entry for suites that make windows: Qt's offscreen platform, a device
// pixel ratio of 1 and the classic "Windows" look the layout was drawn for.
#include "qt_test_environment.h"
#include "vcl/forms/application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    PinQtEnvironment();
    testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    vcl::UseClassicStyle();
    return RUN_ALL_TESTS();
}
