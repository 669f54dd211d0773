// SPDX-License-Identifier: MIT
#include "vcl/raster/system_colors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>

namespace vcl {
namespace {

QRgb FromPalette(const QPalette& palette, SystemColorIndex index)
{
    switch (index) {
    case SystemColorIndex::Window:
        return palette.color(QPalette::Active, QPalette::Base).rgb();
    case SystemColorIndex::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText).rgb();
    case SystemColorIndex::Highlight:
        return palette.color(QPalette::Active, QPalette::Highlight).rgb();
    case SystemColorIndex::BtnFace:
        return palette.color(QPalette::Active, QPalette::Button).rgb();
    case SystemColorIndex::BtnShadow:
        return palette.color(QPalette::Active, QPalette::Dark).rgb();
    case SystemColorIndex::BtnText:
        return palette.color(QPalette::Active, QPalette::ButtonText).rgb();
    case SystemColorIndex::BtnHighlight:
        return palette.color(QPalette::Active, QPalette::Light).rgb();
    case SystemColorIndex::GradientActiveCaption:
        // No palette role matches; the classic desktop's light caption blue.
        return qRgb(185, 209, 234);
    }
    return qRgb(0, 0, 0);
}

// One entry for each system colour index, a byte.
struct SystemColorCache {
    std::array<QRgb, 256> rgb {};
    std::array<bool, 256> known {};
};

SystemColorCache& Cache()
{
    static SystemColorCache cache;
    return cache;
}

// The application hears of every new palette of the desktop's before anything
// is painted in it; the colours looked up in the old one are forgotten then,
// whichever window or control paints next.
class PaletteWatch final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange)
            ForgetSystemColors();
        return QObject::eventFilter(watched, event);
    }
};

// The watch is the application's child and goes with it, not with the exit
// handlers.
void WatchPalette()
{
    static QPointer<PaletteWatch> watch;
    if (qGuiApp && !watch) {
        watch = new PaletteWatch;
        watch->setParent(qGuiApp);
        qGuiApp->installEventFilter(watch);
    }
}

double RelativeLuminance(QRgb rgb)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The colours the desktop's palette gives; the caption gradient is a fixed
// colour of our own, drawn as the layout chose it.
bool IsDesktopColor(TColor c) { return IsSystemColor(c) && c != clGradientActiveCaption; }

}  // namespace

double ContrastRatio(QRgb a, QRgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The layout puts the desktop's text colour on a few backgrounds of its own:
// the formula on the white canvas, the title band on cyan. Those were chosen
// for dark text; with a dark palette the desktop's text colour is near white
// and would vanish there. 4.5:1 is the contrast asked of ordinary text for
// legibility; black or white always reaches it against any background.
QRgb ReadableTextColor(TColor text, QRgb background)
{
    constexpr double kLegibleContrast = 4.5;
    const QRgb ink = ColorToRgb(text);
    if (!IsDesktopColor(text))
        return ink;
    // Asked for every character drawn, nearly always with the same pair: the
    // last one is kept, and only that one.
    static struct {
        QRgb ink, background, drawn;
        bool known = false;
    } last;
    if (last.known && last.ink == ink && last.background == background)
        return last.drawn;
    QRgb drawn = ink;
    if (ContrastRatio(ink, background) < kLegibleContrast) {
        const QRgb black = qRgb(0, 0, 0);
        const QRgb white = qRgb(255, 255, 255);
        drawn
            = ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    }
    last = { ink, background, drawn, true };
    return drawn;
}

namespace {
unsigned systemColorsSerial = 0;
}

void ForgetSystemColors()
{
    Cache().known.fill(false);
    ++systemColorsSerial;
}

unsigned SystemColorsSerial() { return systemColorsSerial; }

QRgb SystemColorToRgb(TColor code)
{
    SystemColorCache& cache = Cache();
    const std::uint8_t index = code & 0xFF;
    if (!cache.known[index]) {
        WatchPalette();
        cache.rgb[index]
            = FromPalette(QGuiApplication::palette(), static_cast<SystemColorIndex>(index));
        cache.known[index] = true;
    }
    return cache.rgb[index];
}

}  // namespace vcl
