// SPDX-License-Identifier: MIT
// What the main window's paint waits for after a press: its press handler,
// th(20x) and ch(20x) in turn, without the enlarged view and the derivation
// and with both open (900 × 700 each). Whatever the windows do after the
// handler (their own paints, queued work) is left out of the time.
#include "main_form.h"
#include "ui/derivation_form.h"
#include "ui/form1.h"
#include "ui/view_form.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

void Settle(TForm1& form, bool followed)
{
    if (!form.Visible()) {
        form.Show();
        form.Edit1->SetText("20");
        form.Button1Click(nullptr);
    }
    if (followed && !form.View()) {
        form.ShowLarge1->Click();
        form.View()->Window()->resize(900, 700);
    }
    if (followed && !form.Derivation()) {
        form.ShowDerivation1->Click();
        form.Derivation()->Window()->resize(900, 700);
    }
    if (!followed && form.View())
        form.View()->Close();
    if (!followed && form.Derivation())
        form.Derivation()->Close();
    QApplication::processEvents();
}

void BM_PressHandler(benchmark::State& state, bool followed)
{
    TForm1& form = MainForm();
    Settle(form, followed);
    bool fraction = false;
    const auto press = [&] {
        fraction = !fraction;
        fraction ? form.Button3Click(nullptr) : form.Button1Click(nullptr);
    };
    for (auto _ : state) {
        press();
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_PressHandler, Alone, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PressHandler, Followed, true)->Unit(benchmark::kMicrosecond);

}  // namespace
