#include "ui/startup.h"

#include "ui/form1.h"
#include "vcl/raster/bitmap_canvas.h"

void PrepareMainForm(TForm1* form)
{
    form->Image1->SetWidth(367);
    form->Image1->SetHeight(117);
    form->Image1->SetLeft(202);
    form->Image1->SetTop(59);

    form->Image2->Canvas()->SetPixels(10, 10, vcl::clBlack);

    form->Label4->SetWidth(367);
    form->Label4->SetHeight(117);
    form->Label4->SetLeft(202);
    form->Label4->SetTop(59);

    form->SetWidth(609);
    form->SetHeight(383);
}
