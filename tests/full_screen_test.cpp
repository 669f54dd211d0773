// SPDX-License-Identifier: MIT
// A form asked to be full screen stays as full screen put it, whatever the
// window system reports on the way there, and comes back to its bounds when
// it leaves.
#include "vcl/forms/form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vcl;

std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width())
        + " x " + std::to_string(r.height());
}

// State: a form the window manager gave a size of its own as it mapped it
// (its bounds kept to restore it to), then full screen. Action: the window
// system reports the window restored for a moment, as Windows does under
// Wine while it takes the window's frame away. Expected: the window stays
// over the whole screen; once full screen is left, it is at its bounds.
TEST(FullScreen, AWindowAskedToBeFullScreenIsNotGivenItsBoundsMeanwhile)
{
    TForm form;
    form.SetBounds(100, 100, 400, 300);
    form.Show();
    QWidget* window = form.Window();
    window->resize(500, 350);  // before its first paint, as a window manager's rule does
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    ASSERT_EQ(form.Width(), window->frameGeometry().width())
        << "the window manager's size taken as a size request";

    form.SetFullScreen(true);
    const QRect screen = window->screen()->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == screen; }));

    window->overrideWindowState(Qt::WindowNoState);
    QWindowStateChangeEvent restored(Qt::WindowFullScreen);
    QCoreApplication::sendEvent(window, &restored);
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(window->geometry()), Text(screen))
        << "the normal bounds applied to a full-screen window";

    window->overrideWindowState(Qt::WindowFullScreen);
    form.SetFullScreen(false);
    const QRect bounds(100, 100, 400, 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry() == bounds; }))
        << "left full screen at " << Text(window->frameGeometry());
}

}  // namespace
