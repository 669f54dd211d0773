// SPDX-License-Identifier: MIT
// Test entry for suites that make windows: the offscreen start-up in the
// classic look, and a guard that makes a test fail rather than wait when a
// modal dialog it did not ask for appears or an error escapes an event
// handler (the application would show that error in a message box).
#include "offscreen_widgets.h"
#include "vcl/forms/application.h"
#include "vcl/raster/system_colors.h"

#include <QApplication>
#include <QDialog>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

// Runs in every event loop, a dialog's own included.
void CloseUnexpectedDialog()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    ADD_FAILURE() << "an unexpected modal dialog: \"" << dialog->windowTitle().toStdString()
                  << "\"";
    if (auto* box = qobject_cast<QDialog*>(dialog))
        box->reject();
    else
        dialog->close();
}

// What one test changes of the desktop is put back before the next: the
// application palette, and the system colours looked up from it.
class DesktopReset : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override
    {
        if (QApplication::palette() != palette_)
            QApplication::setPalette(palette_);
        vcl::ForgetSystemColors();
    }

private:
    QPalette palette_ = QApplication::palette();
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const auto application = StartOffscreenWidgets("widget_tests");
    vcl::Application->OnException = [](const std::string& message) {
        ADD_FAILURE() << "an error escaped an event handler: " << message;
    };
    QTimer dialogWatch;
    QObject::connect(&dialogWatch, &QTimer::timeout, &CloseUnexpectedDialog);
    dialogWatch.start(20);
    testing::UnitTest::GetInstance()->listeners().Append(new DesktopReset);
    return RUN_ALL_TESTS();
}
