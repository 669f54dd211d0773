#include "vcl/raster/system_colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace vcl {
namespace {

QRgb FromPalette(SystemColorIndex index)
{
    const QPalette palette = QGuiApplication::palette();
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

struct SystemColorCache {
    std::array<QRgb, 256> rgb {};
    std::array<bool, 256> known {};
};

SystemColorCache& Cache()
{
    static SystemColorCache cache;
    return cache;
}

}  // namespace

void ForgetSystemColors() { Cache().known.fill(false); }

QRgb ColorToRgb(TColor c)
{
    if (!IsSystemColor(c))
        return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    SystemColorCache& cache = Cache();
    const std::uint8_t index = c & 0xFF;
    if (!cache.known[index]) {
        cache.rgb[index] = FromPalette(static_cast<SystemColorIndex>(index));
        cache.known[index] = true;
    }
    return cache.rgb[index];
}

}  // namespace vcl
