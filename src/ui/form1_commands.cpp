// SPDX-License-Identifier: MIT
// The commands: the four buttons, the scroll bar and the entry check.
#include "engine/expansion.h"
#include "engine/shown_formula.h"
#include "render/formula_renderer.h"
#include "rtl/text_to_int.h"
#include "speech/spoken_formula.h"
#include "ui/form1.h"
#include "ui/formula_menu.h"
#include "vcl/raster/bitmap_canvas.h"

using namespace vcl;

namespace {
constexpr int kLowestN = 1;
constexpr int kHighestN = 20;
}  // namespace

int TForm1::StartCommand(int mode, engine::Function function)
{
    Label4->SetVisible(false);
    Button1->SetTag(mode);
    shownFunction_ = function;
    shownN_ = TextToInt(Edit1->Text());
    // An empty entry draws blank parts: nothing that could be pasted as a
    // formula, so the copy items stay off; the windows still open on it.
    const bool computed = shownN_ >= kLowestN;
    const auto rows = FormulaMenu();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].needsFormula)
            PopupMenu1->Items(int(i))->SetEnabled(computed || rows[i].formats.empty());
    return shownN_;
}

void TForm1::ShowLine(engine::Function function, Builder build)
{
    const int n = StartCommand(kModeLine, function);
    const std::string text = build(n, naming_);
    Edit2->SetText(text);
    render::DrawLine(*Image1->Canvas(), text, ScrollBar1->Position());
    Image1->SetAccessibleDescription(speech::SpokenFormula(ShownFormula()));
    FollowLater();
}

void TForm1::ShowFraction(
    engine::Function function, Builder buildNumerator, Builder buildDenominator)
{
    const int n = StartCommand(kModeFraction, function);
    const std::string numerator = buildNumerator(n, naming_);
    Edit2->SetText(numerator);
    const std::string denominator = buildDenominator(n, naming_);
    Edit3->SetText(denominator);
    render::DrawFraction(*Image1->Canvas(), numerator, denominator, ScrollBar1->Position());
    Image1->SetAccessibleDescription(speech::SpokenFormula(ShownFormula()));
    FollowLater();
}

void TForm1::Button1Click(TObject*) { ShowLine(engine::Function::Ch, engine::ChExpansion); }

// Draws the formula on show again, from the texts kept at the last press.
void TForm1::ScrollBar1Change(TObject*)
{
    const std::string text = Edit2->Text();
    switch (Button1->Tag()) {
    case kModeLine:
        render::DrawLine(*Image1->Canvas(), text, ScrollBar1->Position());
        break;
    case kModeFraction:
        render::DrawFraction(*Image1->Canvas(), text, Edit3->Text(), ScrollBar1->Position());
        break;
    case kModeNone:
        render::ClearArea(*Image1->Canvas());
        break;
    }
}

// On a screen of another scale the formula area has a new bitmap: what it
// showed is drawn again from the texts kept, as a move of the scroll bar does.
void TForm1::FormAfterMonitorDpiChanged(TObject* Sender, int, int)
{
    if (Image1->HasPicture())
        ScrollBar1Change(Sender);
}

void TForm1::Button2Click(TObject*) { ShowLine(engine::Function::Sh, engine::ShExpansion); }

void TForm1::Button4Click(TObject*)
{
    ShowFraction(engine::Function::Cth, engine::CthNumerator, engine::CthDenominator);
}

void TForm1::Button3Click(TObject*)
{
    ShowFraction(engine::Function::Th, engine::ThNumerator, engine::ThDenominator);
}

void TForm1::FormMouseMove(TObject*, TShiftState, int, int) { }

// Holds the entry within 1..20, leaving an empty entry alone. Setting the
// text runs this once more, nested; that run finds the text in range.
void TForm1::Edit1Change(TObject*)
{
    const int v = TextToInt(Edit1->Text());
    if (v < kLowestN && !Edit1->Text().empty())
        Edit1->SetText("1");
    if (v > kHighestN)
        Edit1->SetText("20");
}
