// SPDX-License-Identifier: MIT
#include "ui/startup.h"

#include "ui/form1.h"
#include "ui/form1_areas.h"
#include "vcl/raster/bitmap_canvas.h"

// Needs a fully built form, since it reaches straight into the controls.
void PrepareMainForm(TForm1* form)
{
    form->Image1->SetWidth(kFormulaArea.width);
    form->Image1->SetHeight(kFormulaArea.height);
    form->Image1->SetLeft(kFormulaArea.left);
    form->Image1->SetTop(kFormulaArea.top);

    form->Image2->Canvas()->SetPixels(10, 10, vcl::clBlack);

    form->Label4->SetWidth(kFormulaArea.width);
    form->Label4->SetHeight(kFormulaArea.height);
    form->Label4->SetLeft(kFormulaArea.left);
    form->Label4->SetTop(kFormulaArea.top);

    // Still a size request, which FormCanResize answers by painting the picture area.
    form->SetWidth(kFormBounds.width);
    form->SetHeight(kFormBounds.height);

    // The lambda keeps a bare pointer, so the form must outlive its first paint.
    form->RunAfterFirstPaint([form] { PrepareFirstPress(form); });
}
