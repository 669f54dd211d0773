// SPDX-License-Identifier: MIT
// The formula area's menu: the formula on show copied out whole, whatever
// the scroll position, as text, LaTeX, MathML or a picture.
#include "notation/formula_notation.h"
#include "ui/form1.h"
#include "ui/formula_picture.h"
#include "vcl/controls/clipboard.h"

using namespace vcl;

template <typename Write> std::string TForm1::WriteShownFormula(Write write)
{
    const std::string line = Edit2->Text();
    const std::string denominator = Edit3->Text();
    return write(notation::Formula {
        shownFunction_, shownN_, line, denominator, Button1->Tag() == kModeFraction });
}

void TForm1::CopyFormula1Click(TObject*)
{
    Clipboard()->SetAsText(WriteShownFormula(notation::PlainText));
}

void TForm1::CopyLatex1Click(TObject*)
{
    Clipboard()->SetAsText(WriteShownFormula(notation::Latex));
}

// Word processors take MathML from HTML; a program that knows MathML asks for it by name.
void TForm1::CopyMathML1Click(TObject*)
{
    const std::string mathml = WriteShownFormula(notation::MathML);
    Clipboard()->SetAsFormats({ { "application/mathml+xml", mathml }, { "text/html", mathml },
        { "text/plain", mathml } });
}

void TForm1::CopyPicture1Click(TObject*)
{
    const auto picture = DrawFormulaPicture(Button1->Tag() == kModeFraction, Edit2->Text(),
        Edit3->Text(), Image1->Width(), Image1->Height(), PixelRatio());
    Clipboard()->Assign(*picture);
}
