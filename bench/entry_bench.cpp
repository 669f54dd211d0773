// SPDX-License-Identifier: MIT
// The entry for n in the real form on Qt's offscreen platform: a megabyte
// pasted over its text, with the check that follows, against a paste of one
// digit; and a paint of the entry holding a megabyte of zero-width spaces,
// against a paint of it holding "1".
#include "main_form.h"
#include "ui/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

// Shown, so that the entry paints as on the screen.
TForm1& Form()
{
    TForm1& form = MainForm();
    form.Show();
    return form;
}

// Two texts in turn, so that every paste is a change.
void PasteInTurn(benchmark::State& state, const QString& first, const QString& second)
{
    QLineEdit* line = Form().Edit1->LineEdit();
    const QString texts[] = { first, second };
    int turn = 0;
    for (auto _ : state) {
        QGuiApplication::clipboard()->setText(texts[turn ^= 1]);
        line->selectAll();
        line->paste();
    }
}

void BM_PasteOneDigit(benchmark::State& state)
{
    PasteInTurn(state, QStringLiteral("7"), QStringLiteral("5"));
}
BENCHMARK(BM_PasteOneDigit)->Unit(benchmark::kMicrosecond);

// Held to "20" by the check, and a megabyte of blanks before a 5, which stays.
void BM_PasteAMegabyte(benchmark::State& state)
{
    PasteInTurn(state, QString(1'000'000, QLatin1Char('7')),
        QString(999'999, QLatin1Char(' ')) + QLatin1Char('5'));
}
BENCHMARK(BM_PasteAMegabyte)->Unit(benchmark::kMillisecond);

void PaintHolding(benchmark::State& state, const QString& text)
{
    QLineEdit* line = Form().Edit1->LineEdit();
    Form().Edit1->OnChange = nullptr;  // the text stays as set
    line->setText(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(line->grab());
    line->setText(QStringLiteral("1"));
    Form().Edit1->OnChange = vcl::Handler(&Form(), &TForm1::Edit1Change);
}

void BM_PaintHoldingOne(benchmark::State& state) { PaintHolding(state, QStringLiteral("1")); }
BENCHMARK(BM_PaintHoldingOne)->Unit(benchmark::kMicrosecond);

void BM_PaintHoldingAMegabyteOfZeroWidthSpaces(benchmark::State& state)
{
    PaintHolding(state, QString(1'000'000, QChar(0x200B)));
}
BENCHMARK(BM_PaintHoldingAMegabyteOfZeroWidthSpaces)->Unit(benchmark::kMicrosecond);

}  // namespace
