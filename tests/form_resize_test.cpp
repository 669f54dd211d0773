// SPDX-License-Identifier: MIT
// The main form's answer to size requests.
#include "form_fixture.h"

#include "ui/form1_areas.h"

#include <QSize>

namespace {

using namespace vcl;

// State: a main form just made. Action: its size set to what it has, then
// changed. Expected: no request for the first, one for the change.
TEST(MainFormSizeRequests, NoneWhileTheFormIsMadeFromItsLayout)
{
    int raised = 0;
    TForm1 made;  // sets its bounds before its events are wired
    made.OnCanResize = [&](TObject*, int&, int&, bool&) { ++raised; };
    made.SetWidth(kFormBounds.width);
    made.SetHeight(kFormBounds.height);
    EXPECT_EQ(raised, 0);
    made.SetWidth(kFormBounds.width + 1);
    EXPECT_EQ(raised, 1);
}

// State: the main form shown. Action: the window resized to 640 x 400.
// Expected: one request, and the picture painted over the start's white.
TEST_F(MainFormTest, ASizeRequestPaintsThePictureAndAnOrdinaryStartDoesNot)
{
    Show();
    EXPECT_EQ(Form1->Image2->Canvas()->Pixels(10, 10), clBlack);
    const QSize frame = Form1->Window()->frameGeometry().size() - Form1->Window()->size();
    Form1->Window()->resize(QSize(640, 400) - frame);
    EXPECT_EQ(sizeRequests, 1);
    EXPECT_EQ(Form1->Width(), 640);
    EXPECT_NE(Form1->Image2->Canvas()->Pixels(10, 10), clBlack);
}

}  // namespace
