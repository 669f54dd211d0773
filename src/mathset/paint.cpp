// SPDX-License-Identifier: MIT
#include "mathset/paint.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace mathset {
namespace {

// A bar's edges on whole device pixels: at least one pixel high.
QRectF SnappedRule(const Rule& rule, QPointF at, double ratio)
{
    const double top = std::round((at.y() + rule.y) * ratio);
    const double height = std::max(1.0, std::round(rule.height * ratio));
    const double left = std::round((at.x() + rule.x) * ratio);
    const double right = std::round((at.x() + rule.x + rule.width) * ratio);
    return { left / ratio, top / ratio, (right - left) / ratio, height / ratio };
}

void AppendNumber(std::string& to, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string number = text;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    if (number == "-0")
        number = "0";
    to += number;
}

std::string PathData(const QPainterPath& path)
{
    std::string data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (!data.empty())
                data += 'Z';
            data += 'M';
            break;
        case QPainterPath::LineToElement:
            data += 'L';
            break;
        case QPainterPath::CurveToElement:
            data += 'C';
            break;
        case QPainterPath::CurveToDataElement:
            data += ' ';
            break;
        }
        AppendNumber(data, element.x);
        data += ' ';
        AppendNumber(data, element.y);
    }
    if (!data.empty())
        data += 'Z';
    return data;
}

}  // namespace

// As a bitmap canvas of the extent has them: layout pixel x covers device
// pixels floor(x * ratio) to floor((x + 1) * ratio) - 1.
int DeviceWidth(const Layout& layout, double ratio)
{
    return int(std::floor(layout.width * ratio));
}
int DeviceHeight(const Layout& layout, double ratio)
{
    return int(std::floor(layout.height * ratio));
}

void Paint(QPainter& painter, const MathFont& font, const Layout& layout, QPointF at)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Outlines filled, as the SVG has them: the picture and its SVG are the
    // same drawing, at any scale.
    for (const Glyph& glyph : layout.glyphs) {
        painter.save();
        painter.translate(at.x() + glyph.x, at.y() + glyph.y);
        painter.drawPath(font.Outline(glyph.index, glyph.size));
        painter.restore();
    }
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    for (const Rule& rule : layout.rules)
        painter.fillRect(SnappedRule(rule, at, ratio), Qt::black);
    painter.restore();
}

std::string SvgDocument(
    const MathFont& font, const Layout& layout, double ratio, double screenRatio)
{
    const int width = DeviceWidth(layout, ratio);
    const int height = DeviceHeight(layout, ratio);
    // Each glyph's outline once, at its device size, used where it stands.
    std::map<std::pair<std::uint32_t, double>, int> ids;
    std::string definitions;
    std::string shapes;
    for (const Glyph& glyph : layout.glyphs) {
        const auto key = std::make_pair(glyph.index, glyph.size);
        auto found = ids.find(key);
        if (found == ids.end()) {
            const int id = int(ids.size());
            found = ids.emplace(key, id).first;
            definitions += "<path id=\"g" + std::to_string(id) + "\" d=\""
                + PathData(font.Outline(glyph.index, glyph.size * ratio)) + "\"/>\n";
        }
        shapes += "<use xlink:href=\"#g" + std::to_string(found->second) + "\" x=\"";
        AppendNumber(shapes, glyph.x * ratio);
        shapes += "\" y=\"";
        AppendNumber(shapes, glyph.y * ratio);
        shapes += "\"/>\n";
    }
    for (const Rule& rule : layout.rules) {
        const QRectF snapped = SnappedRule(rule, {}, ratio);
        shapes += "<rect x=\"";
        AppendNumber(shapes, snapped.x() * ratio);
        shapes += "\" y=\"";
        AppendNumber(shapes, snapped.y() * ratio);
        shapes += "\" width=\"";
        AppendNumber(shapes, snapped.width() * ratio);
        shapes += "\" height=\"";
        AppendNumber(shapes, snapped.height() * ratio);
        shapes += "\"/>\n";
    }
    const double shown = std::max(screenRatio, 1.0);
    std::string size = "width=\"";
    AppendNumber(size, width / shown);
    size += "\" height=\"";
    AppendNumber(size, height / shown);
    size += '"';
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
        + size + " viewBox=\"0 0 " + std::to_string(width) + ' ' + std::to_string(height)
        + "\">\n<defs>\n" + definitions + "</defs>\n<g fill=\"#000000\">\n" + shapes
        + "</g>\n</svg>\n";
}

}  // namespace mathset
