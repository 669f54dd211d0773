// The commands in the real form on Qt's offscreen platform: a button press
// from handler entry to the surface drawn, a scroll step's redraw and one paint
// of the picture area.
#include "offscreen_widgets.h"
#include "ui/form1.h"
#include "ui/startup.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

TForm1& Form()
{
    static TForm1* form = [] {
        auto* made = new TForm1();
        Form1 = made;
        PrepareMainForm(made);
        return made;
    }();
    return *form;
}

using Command = void (TForm1::*)(vcl::TObject*);

// A press of a button for n = 20 at position 0, the press before it having
// prepared the character cells.
void BM_ButtonPress(benchmark::State& state, Command command)
{
    TForm1& form = Form();
    form.Edit1->SetText("20");
    form.ScrollBar1->SetPosition(0);
    (form.*command)(nullptr);
    for (auto _ : state)
        (form.*command)(nullptr);
}
BENCHMARK_CAPTURE(BM_ButtonPress, ChOfTwenty, &TForm1::Button1Click);
BENCHMARK_CAPTURE(BM_ButtonPress, ThOfTwenty, &TForm1::Button3Click);

// One step of the thumb, with ch(20x) on show: the position changes, the
// scroll handler draws again.
void BM_ScrollStepChOfTwenty(benchmark::State& state)
{
    TForm1& form = Form();
    form.Edit1->SetText("20");
    form.ScrollBar1->SetPosition(0);
    form.Button1Click(form.Button1);
    int position = 0;
    for (auto _ : state) {
        position = position == 100 ? 0 : position + 1;
        form.ScrollBar1->SetPosition(position);
    }
}
BENCHMARK(BM_ScrollStepChOfTwenty);

void BM_DrawPictureInTheForm(benchmark::State& state)
{
    TForm1& form = Form();
    for (auto _ : state)
        form.DrawPicture();
}
BENCHMARK(BM_DrawPictureInTheForm)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    const auto application = StartOffscreenWidgets("ui_bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
