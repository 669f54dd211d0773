// SPDX-License-Identifier: MIT
#pragma once

#include "ui/form1.h"
#include "ui/startup.h"
#include "vcl/raster/bitmap_canvas.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// The main form as the program entry leaves it before the message loop, with
// the size requests counted. Show() puts it on the (offscreen) screen.
class MainFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<TForm1>();
        Form1 = form_.get();
        Form1->OnCanResize = [this](vcl::TObject* sender, int& w, int& h, bool& resize) {
            ++sizeRequests;
            Form1->FormCanResize(sender, w, h, resize);
        };
        PrepareMainForm(Form1);
    }

    void TearDown() override
    {
        Form1 = nullptr;
        form_.reset();
    }

    void Show()
    {
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Window()));
        Form1->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    }

    // A click, and the view and the derivation following it (queued, after
    // the main window's paint).
    static void Click(vcl::TButton* button)
    {
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
        Followed();
    }

    // The view and the derivation follow the last press (as they do once
    // the main window's paint is out).
    static void Followed() { Form1->FollowNow(); }

    // Types text into Edit1 as a person would: focus, then one key at a time.
    static void Type(const char* text)
    {
        QWidget* edit = Form1->Edit1->Widget();
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }

    static void ClearEntry()
    {
        QWidget* edit = Form1->Edit1->Widget();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
    }

    static vcl::TBitmapCanvas& FormulaArea() { return *Form1->Image1->Canvas(); }

    int sizeRequests = 0;

private:
    std::unique_ptr<TForm1> form_;
};
