// SPDX-License-Identifier: MIT
// The first press after start against a warm one, in a fresh process: the
// window is shown and left to paint and settle as a user would see it, then
// ch is pressed for n = 20 once, then many times. Prints both in
// microseconds; run it a few times (every run is one first press).
//
//     build/bench/first_press
#include "offscreen_widgets.h"
#include "ui/form1.h"
#include "ui/startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double PressMicroseconds(TForm1& form)
{
    const auto start = std::chrono::steady_clock::now();
    form.Button1Click(form.Button1);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main()
{
    const auto application = StartOffscreenWidgets("first_press");
    TForm1 form;
    Form1 = &form;
    PrepareMainForm(&form);
    form.Show();
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    form.Edit1->SetText("20");
    const double first = PressMicroseconds(form);
    std::vector<double> warm;
    for (int i = 0; i < 201; ++i)
        warm.push_back(PressMicroseconds(form));
    std::nth_element(warm.begin(), warm.begin() + 100, warm.end());
    std::printf("first %.1f us, warm %.1f us, ratio %.2f\n", first, warm[100], first / warm[100]);
    return 0;
}
