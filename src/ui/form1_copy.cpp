// SPDX-License-Identifier: MIT
// The formula area's menu: the formula on show copied out whole, whatever
// the scroll position, as a writer writes it or as a picture.
#include "notation/formula_notation.h"
#include "odf/formula_package.h"
#include "ui/form1.h"
#include "ui/formula_menu.h"
#include "ui/formula_picture.h"
#include "vcl/controls/clipboard.h"

using namespace vcl;

namespace {

// What a format holds of the written text: the text itself, but for
// LibreOffice's formula object (made of the MathML).
std::string FormatContent(std::string_view format, const std::string& text)
{
    if (format == odf::kEmbedSourceFormat)
        return odf::FormulaPackage(text);
    if (format == odf::kObjectDescriptorFormat)
        return odf::FormulaObjectDescriptor();
    return text;
}

}  // namespace

template <typename Write> std::string TForm1::WriteShownFormula(Write write)
{
    const std::string line = Edit2->Text();
    const std::string denominator = Edit3->Text();
    return write(notation::Formula {
        shownFunction_, shownN_, line, denominator, Button1->Tag() == kModeFraction });
}

void TForm1::CopyWrittenClick(TObject* Sender)
{
    const FormulaMenuRow& row = FormulaMenu()[std::size_t(PopupMenu1->IndexOf(Sender))];
    const std::string text = WriteShownFormula(row.write);
    std::vector<std::pair<std::string, std::string>> formats;
    for (const char* format : row.formats)
        formats.emplace_back(format, FormatContent(format, text));
    Clipboard()->SetAsFormats(formats);
}

// The picture as the slides and documents it goes to need it: the left
// side in front, the screen's resolution, and a vector copy beside it.
void TForm1::CopyPicture1Click(TObject*)
{
    const CopiedPicture picture = DrawCopiedPicture(ShownFormula(), PixelRatio());
    Clipboard()->Assign(*picture.bitmap, { { "image/svg+xml", picture.svg } });
}
