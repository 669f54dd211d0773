// Test entry for suites that need fonts and images but no widgets.
#include "qt_test_environment.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    PinQtEnvironment();
    testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return RUN_ALL_TESTS();
}
