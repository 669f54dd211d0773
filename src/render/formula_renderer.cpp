// SPDX-License-Identifier: MIT
#include "render/formula_renderer.h"

#include <algorithm>
#include <cstdint>

namespace render {
namespace {

// Font heights: ordinary characters, exponent digits, the multiplication dot.
constexpr int kTextHeight = 20;
constexpr int kExponentHeight = 8;
constexpr int kDotHeight = 40;

// Pen steps.
constexpr int kRowStartX = 2;
constexpr int kAdvance = 8;  // every character
constexpr int kFullHeightExtra = 2;  // and 2 more at height 20
constexpr int kCircumflexStepBack = 6;  // a "^" moves the pen by 2 in all
constexpr int kNarrowStepBack = 5;  // after " ", "(" or a narrow letter
constexpr int kRaisedMinusStepBack = 3;  // after the minus of "e^−x"
constexpr int kCentringStep = 4;  // per character the shorter fraction row lacks

constexpr int kHighestIndex = 415;

// Rows: cell tops of letters and of dots.
constexpr int kLineTextTop = 20;
constexpr int kLineDotTop = 1;
constexpr int kNumeratorTextTop = 20;
constexpr int kNumeratorDotTop = 1;
constexpr int kDenominatorTextTop = 42;
constexpr int kDenominatorDotTop = 23;

// Fraction bar.
constexpr int kBarY = 42;
constexpr int kBarFirstX = 11;
constexpr int kBarReach = 8;  // beyond the row's end pen x

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The letters of the functions' names (th, cth; sinh, tanh, coth) that take
// half the others' room.
bool IsNarrowLetter(char c) { return c == 't' || c == 'i'; }

// An exponent is digits ending before the next character, but "e^x" and
// "e^−x" raise their "x", which then ends it.
bool RaisesItsX(const std::string& text, int i)
{
    const auto at = [&](int index) { return index >= 1 ? text[std::size_t(index - 1)] : '\0'; };
    return at(i - 1) == '^' || (at(i - 1) == vcl::kMinusSign && at(i - 2) == '^');
}

int Length(const std::string& text)
{
    return static_cast<int>(std::min<std::size_t>(text.size(), INT32_MAX));
}

}  // namespace

void ClearArea(vcl::TCanvas& canvas)
{
    // clBtnFace goes to the fill as its code, which no pixel holds, so the
    // fill reaches the whole area.
    canvas.FloodFill(1, 1, vcl::clBtnFace, vcl::TFillStyle::fsBorder);
    canvas.Font()->SetHeight(kTextHeight);
}

int FirstIndex(int length, int position)
{
    return static_cast<int>(std::int64_t(length - 1) * position / 100 + 1);
}

int DrawRow(
    vcl::TCanvas& canvas, const std::string& text, int first, int startX, int textTop, int dotTop)
{
    vcl::TFont& font = *canvas.Font();
    const int last = std::min(Length(text), kHighestIndex);
    int pen = startX;
    for (int i = std::max(first, 1); i <= last; ++i) {
        const char c = text[std::size_t(i - 1)];
        const char before = i > 1 ? text[std::size_t(i - 2)] : '\0';
        pen += kAdvance;
        if (c == '^')
            font.SetHeight(kExponentHeight);
        else if (c == 'x')
            font.SetHeight(RaisesItsX(text, i) ? kExponentHeight : kTextHeight);
        else if (font.Height() == kExponentHeight && !IsDigit(c)
            && !(c == vcl::kMinusSign && before == '^'))
            font.SetHeight(kTextHeight);
        if (font.Height() == kTextHeight)
            pen += kFullHeightExtra;
        if (c == '^') {
            pen -= kCircumflexStepBack;
            continue;
        }
        // "(" is as narrow as a "t"; only a formula's left side, "th(7x)",
        // holds one.
        if (before == ' ' || before == '(' || IsNarrowLetter(before))
            pen -= kNarrowStepBack;
        // A raised minus is narrower than its advance.
        if (before == vcl::kMinusSign && font.Height() == kExponentHeight)
            pen -= kRaisedMinusStepBack;
        if (c == '*') {
            font.SetHeight(kDotHeight);
            canvas.TextOut(pen, dotTop, ".");
            font.SetHeight(kTextHeight);
        } else {
            canvas.TextOut(pen, textTop, std::string(1, c));
            if (c == 'x' && font.Height() == kExponentHeight)
                font.SetHeight(kTextHeight);  // a raised "x" ends its exponent
        }
    }
    return pen;
}

void DrawBar(vcl::TCanvas& canvas, int endX)
{
    for (int x = kBarFirstX; x <= endX + kBarReach; ++x)
        canvas.SetPixels(x, kBarY, vcl::clBlack);
}

void DrawLine(vcl::TCanvas& canvas, const std::string& text, int position)
{
    ClearArea(canvas);
    const int first = FirstIndex(Length(text), position);
    DrawRow(canvas, text, first, kRowStartX, kLineTextTop, kLineDotTop);
}

void DrawFraction(vcl::TCanvas& canvas, const std::string& numerator,
    const std::string& denominator, int position)
{
    ClearArea(canvas);
    const int a = Length(numerator);
    const int b = Length(denominator);
    const int first = FirstIndex(std::max(a, b), position);
    const int denominatorX = kRowStartX + (a > b ? kCentringStep * (a - b) : 0);
    const int numeratorX = kRowStartX + (b > a ? kCentringStep * (b - a) : 0);

    const int denominatorEnd = DrawRow(
        canvas, denominator, first, denominatorX, kDenominatorTextTop, kDenominatorDotTop);
    DrawBar(canvas, denominatorEnd);
    const int numeratorEnd
        = DrawRow(canvas, numerator, first, numeratorX, kNumeratorTextTop, kNumeratorDotTop);
    DrawBar(canvas, numeratorEnd);
}

}  // namespace render
