// SPDX-License-Identifier: MIT
// A press in the main window to the enlarged view's pixels: ch(20x) and
// th(20x) pressed in turn with the view open at 1920 x 1080 and a scale of 1
// or 4, each press handled and the windows painted; against a yardstick of a
// bare window of the same size whose one QLabel is given the same characters
// in turn, in a serif face as large as the view's, and painted.
#include "main_form.h"
#include "ui/form1.h"
#include "ui/view_form.h"

#include "engine/expansion.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;
// The formula's em in the formula area's pixels: the view's at scale 1.
constexpr double kEm = 18.5;

// The main form with n = 20 and its view open at `scale`, kept for the run.
TViewForm& ViewAt(double scale)
{
    TForm1& form = MainForm();
    if (!form.View()) {
        form.Show();
        form.Edit1->SetText("20");
        form.Button1Click(nullptr);
        form.ShowLarge1->Click();
        form.View()->Window()->resize(kViewWidth, kViewHeight);
        QApplication::processEvents();
    }
    TViewForm& view = *form.View();
    for (int steps = 0; view.Scale() != scale && steps < 16; ++steps)
        (view.Scale() < scale ? view.ZoomIn1 : view.ZoomOut1)->Click();
    QApplication::processEvents();
    return view;
}

void BM_PressToViewPixels(benchmark::State& state, double scale)
{
    TViewForm& view = ViewAt(scale);
    if (view.Scale() != scale) {
        state.SkipWithError("the view has no such scale");
        return;
    }
    TForm1& form = MainForm();
    bool fraction = false;
    const auto press = [&] {
        fraction = !fraction;
        fraction ? form.Button3Click(nullptr) : form.Button1Click(nullptr);
        // The view follows once the main window's paint is out: here at once.
        form.FollowNow();
        QApplication::processEvents();
    };
    press();
    press();  // both formulas set once at this scale
    for (auto _ : state)
        press();
}

// The characters the view shows of function(20x), as one text.
QString Characters(bool fraction)
{
    std::string text = fraction ? "th(20x) = " + engine::ThNumerator(20, engine::kRussianNaming)
            + " / " + engine::ThDenominator(20, engine::kRussianNaming)
                                : "ch(20x) = " + engine::ChExpansion(20, engine::kRussianNaming);
    std::erase(text, '^');
    std::erase(text, '*');
    return QString::fromStdString(text);
}

void BM_LabelSetText(benchmark::State& state, double scale)
{
    QWidget window;
    window.resize(kViewWidth, kViewHeight);
    QLabel label(&window);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignCenter);
    QFont face("Liberation Serif");
    face.setPixelSize(int(kEm * scale));
    label.setFont(face);
    label.resize(kViewWidth, kViewHeight);
    window.show();
    QApplication::processEvents();
    const QString texts[] = { Characters(false), Characters(true) };
    bool fraction = false;
    const auto set = [&] {
        fraction = !fraction;
        label.setText(texts[fraction]);
        QApplication::processEvents();
    };
    set();
    set();
    for (auto _ : state)
        set();
}

BENCHMARK_CAPTURE(BM_PressToViewPixels, At1x, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LabelSetText, At1x, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PressToViewPixels, At4x, 4.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LabelSetText, At4x, 4.0)->Unit(benchmark::kMicrosecond);

}  // namespace
