// SPDX-License-Identifier: MIT
// The enlarged view's commands: the formula shown, the scale stepped and
// fitted, full screen, and the formula copied out as shown.
#include "mathset/equation.h"
#include "mathset/paint.h"
#include "notation/formula_notation.h"
#include "speech/spoken_formula.h"
#include "ui/formula_menu.h"
#include "ui/formula_picture.h"
#include "ui/view_form.h"
#include "vcl/controls/clipboard.h"
#include "vcl/raster/bitmap_canvas.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

using namespace vcl;

namespace {

constexpr int kSteps = int(std::size(TViewForm::kScales));
constexpr int kWheelNotch = 120;
// Without a formula the view says so at scale 2, in a book's face at the
// formula's size, a margin of an em round it.
constexpr int kMessageStep = 2;
constexpr int kMessageSize = 18;
constexpr double kMessageMargin = 18;

}  // namespace

std::string TViewForm::NothingToShow()
{
    return tr("Показывать нечего: при нажатии кнопки поле n было пусто. Введите n от 1 до 20 "
              "и нажмите одну из четырёх кнопок.")
        .toStdString();
}

void TViewForm::ShowFormula(const engine::ShownFormula& formula)
{
    formula_ = formula;
    const bool shown = HasFormula();
    SetCaption(shown ? "Kestrin2009 — " + render::LeftSide(formula)
                     : tr("Kestrin2009 — формула").toStdString());
    ZoomView1->SetAccessibleDescription(shown ? speech::SpokenFormula(formula) : NothingToShow());
    for (TMenuItem* item : { CopyFormula1, CopyLatex1, CopyMathML1, CopyPicture1, Print1, SaveAs1 })
        item->SetEnabled(shown);
    Relayout();
}

mathset::Layout TViewForm::BreakAt(int step, int* width) const
{
    const double scale = kScales[step];
    const int viewWidth = int(ZoomView1->Width() / scale);
    const int viewHeight = int(ZoomView1->Height() / scale);
    int breakWidth = viewWidth;
    mathset::Layout broken = SetShownFormula(formula_, breakWidth);
    if (broken.height > viewHeight) {
        breakWidth = viewWidth - int(std::ceil(ZoomView1->ScrollBarSize() / scale));
        broken = SetShownFormula(formula_, breakWidth);
    }
    if (width)
        *width = breakWidth;
    return broken;
}

namespace {

// A sum of several terms set one term a line is a column, not a formula: a
// scale that breaks one so is not taken for fitting.
bool SetInAColumn(const mathset::Layout& layout)
{
    std::map<std::pair<int, int>, std::pair<int, bool>> parts;  // lines, and all of one term
    for (const mathset::LineBox& line : layout.lines) {
        auto& [lines, single] = parts.try_emplace({ line.side, line.part }, 0, true).first->second;
        ++lines;
        single = single && line.terms == 1;
    }
    for (const auto& [part, set] : parts)
        if (set.first > 1 && set.second)
            return true;
    return false;
}

}  // namespace

// The largest scale at which the whole formula is on show without scrolling,
// no sum of it set one term a line; the smallest if none.
int TViewForm::FittingStep() const
{
    if (!HasFormula())
        return kMessageStep;
    for (int step = kSteps - 1; step > 0; --step) {
        const double scale = kScales[step];
        const mathset::Layout broken = BreakAt(step);
        if (broken.width <= int(ZoomView1->Width() / scale)
            && broken.height <= int(ZoomView1->Height() / scale) && !SetInAColumn(broken))
            return step;
    }
    return 0;
}

void TViewForm::SetStep(int step, bool fitted)
{
    fitted_ = fitted;
    step_ = std::clamp(step, 0, kSteps - 1);
    Relayout();
}

void TViewForm::Relayout()
{
    if (fitted_)
        step_ = FittingStep();
    if (HasFormula()) {
        layout_ = BreakAt(step_, &breakWidth_);
    } else {
        // The message fills the view, wrapped to its width.
        layout_ = {};
        layout_.width = std::floor(ZoomView1->Width() / Scale());
        layout_.height = std::floor(ZoomView1->Height() / Scale());
        breakWidth_ = int(layout_.width);
    }
    ZoomView1->SetZoom(Scale());
    ZoomView1->SetDrawingSize(int(layout_.width), int(layout_.height));
    ZoomView1->Invalidate();
    ZoomIn1->SetEnabled(step_ < kSteps - 1);
    ZoomOut1->SetEnabled(step_ > 0);
}

void TViewForm::ZoomView1Resize(TObject*) { Relayout(); }

void TViewForm::ZoomView1Draw(TObject*, TBitmapCanvas& Canvas, int Left, int Top)
{
    if (HasFormula()) {
        DrawShownFormula(Canvas, layout_, -Left, -Top);
        return;
    }
    Canvas.PaintWith([&](QPainter& painter) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(kMessageSize);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(kMessageMargin - Left, kMessageMargin - Top, layout_.width - 2 * kMessageMargin,
                layout_.height - 2 * kMessageMargin),
            Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(NothingToShow()));
    });
}

// A step lands on the fitting scale as often as not: the view then follows
// the fit again, as after Ctrl+0.
void TViewForm::ZoomIn1Click(TObject*) { SetStep(step_ + 1, step_ + 1 == FittingStep()); }

void TViewForm::ZoomOut1Click(TObject*) { SetStep(step_ - 1, step_ - 1 == FittingStep()); }

void TViewForm::ZoomFit1Click(TObject*) { SetStep(FittingStep(), true); }

void TViewForm::FullScreen1Click(TObject*) { SetFullScreen(!FullScreen()); }

// Ctrl and the wheel step the scale, a notch a step; the wheel alone scrolls.
void TViewForm::ZoomView1MouseWheel(
    TObject* Sender, TShiftState Shift, int WheelDelta, bool& Handled)
{
    if (!(Shift & ssCtrl))
        return;
    Handled = true;
    wheel_ += WheelDelta;
    for (; wheel_ >= kWheelNotch; wheel_ -= kWheelNotch)
        ZoomIn1Click(Sender);
    for (; wheel_ <= -kWheelNotch; wheel_ += kWheelNotch)
        ZoomOut1Click(Sender);
}

// Esc leaves full screen, and closes the view when it is not full screen.
void TViewForm::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState Shift)
{
    EscapeLeavesFullScreenOrCloses(Key, Shift);
}

void TViewForm::CopyWrittenClick(TObject* Sender)
{
    for (const FormulaMenuRow& row : FormulaMenu())
        if (row.viewField && this->*row.viewField == Sender)
            Clipboard()->SetAsFormats(CopiedFormats(row, formula_));
}

void TViewForm::CopyPicture1Click(TObject*)
{
    const CopiedPicture picture
        = DrawCopiedPicture(formula_, breakWidth_, Scale() * PixelRatio(), PixelRatio());
    Clipboard()->Assign(*picture.bitmap, PixelRatio(), { { "image/svg+xml", picture.svg } });
}
