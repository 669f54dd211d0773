// SPDX-License-Identifier: MIT
// The derivation's window rebuilt for a press of th with n = 20, as it is
// while it stays open, in a window of 900 x 700; beside it a yardstick: the
// same derivation's text set as one plain label a line, in a scrolling page
// of the same size.
#include "derivation/derivation.h"
#include "ui/derivation_form.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <sstream>

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 700;

// The window stays open for the whole run, as while the user presses.
TDerivationForm& Form()
{
    static TDerivationForm* form = [] {
        auto* made = new TDerivationForm;
        made->Window()->resize(kWidth, kHeight);
        made->Show();
        QApplication::processEvents();
        return made;
    }();
    return *form;
}

void BM_DerivationOfTh20(benchmark::State& state)
{
    TDerivationForm& form = Form();
    form.ShowDerivation(engine::Function::Th, 20);
    QApplication::processEvents();
    for (auto _ : state) {
        form.ShowDerivation(engine::Function::Th, 20);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DerivationOfTh20)->Unit(benchmark::kMillisecond);

// The yardstick: every line of the derivation's text as a plain label in a
// scrolling page of the same size, made anew and laid out.
void BM_PlainLabels(benchmark::State& state)
{
    const std::string text = derivation::PlainText(derivation::Derive(
        engine::Function::Th, 20, engine::kRussianNaming, derivation::kRussianWording));
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(kWidth, kHeight);
    area.show();
    for (auto _ : state) {
        auto* page = new QWidget;
        auto* blocks = new QVBoxLayout(page);
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            auto* label = new QLabel(QString::fromStdString(line));
            label->setWordWrap(true);
            blocks->addWidget(label);
        }
        area.setWidget(page);  // the old page deleted
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PlainLabels)->Unit(benchmark::kMillisecond);

}  // namespace
