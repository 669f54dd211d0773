// SPDX-License-Identifier: MIT
// The formula area's menu: the formula on show copied out whole, whatever
// the scroll position, as a writer writes it or as a picture.
#include "notation/formula_notation.h"
#include "ui/form1.h"
#include "ui/formula_menu.h"
#include "ui/formula_picture.h"
#include "vcl/controls/clipboard.h"

using namespace vcl;

void TForm1::CopyWrittenClick(TObject* Sender)
{
    const FormulaMenuRow& row = FormulaMenu()[std::size_t(PopupMenu1->IndexOf(Sender))];
    Clipboard()->SetAsFormats(CopiedFormats(row, ShownFormula()));
}

// The picture as the slides and documents it goes to need it: the left
// side in front, the screen's resolution, and a vector copy beside it.
void TForm1::CopyPicture1Click(TObject*)
{
    const CopiedPicture picture
        = DrawCopiedPicture(ShownFormula(), kOneLine, PixelRatio(), PixelRatio());
    Clipboard()->Assign(*picture.bitmap, PixelRatio(), { { "image/svg+xml", picture.svg } });
}
