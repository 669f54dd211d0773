// SPDX-License-Identifier: MIT
#include "mathset/paint.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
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

namespace {

// Glyphs up to this many device pixels high are drawn from masks kept once
// made: filling an outline costs ten times as much as a blit, and a formula
// draws the same few glyphs again and again. Larger ones are few on a screen
// and their masks large, so they are filled.
constexpr double kLargestMask = 64;
// A glyph's origin falls between device pixels: a mask for each quarter of a
// pixel across and each half down, so that no edge is more than an eighth and
// a quarter of a pixel from where its outline has it.
constexpr int kStepsAcross = 4;
constexpr int kStepsDown = 2;

// A device coordinate as a whole pixel and the step into it.
std::pair<int, int> Split(double v, int steps)
{
    int whole = int(std::floor(v));
    int step = int(std::lround((v - whole) * steps));
    if (step == steps) {
        ++whole;
        step = 0;
    }
    return { whole, step };
}

struct Mask {
    QImage image;  // black, its coverage as alpha
    QPoint offset;  // of its top-left from the glyph's origin pixel
};

const Mask& MaskOf(
    const MathFont& font, std::uint32_t glyph, double deviceSize, int across, int down)
{
    static std::map<std::tuple<const MathFont*, std::uint32_t, double, int, int>, Mask> masks;
    const auto key = std::make_tuple(&font, glyph, deviceSize, across, down);
    auto found = masks.find(key);
    if (found != masks.end())
        return found->second;
    const QPainterPath path
        = font.Outline(glyph, deviceSize)
              .translated(double(across) / kStepsAcross, double(down) / kStepsDown);
    const QRectF bounds = path.boundingRect();
    Mask mask;
    mask.offset = QPoint(int(std::floor(bounds.left())) - 1, int(std::floor(bounds.top())) - 1);
    mask.image = QImage(int(std::ceil(bounds.right())) - mask.offset.x() + 2,
        int(std::ceil(bounds.bottom())) - mask.offset.y() + 2, QImage::Format_ARGB32_Premultiplied);
    mask.image.fill(Qt::transparent);
    QPainter painter(&mask.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path.translated(-mask.offset.x(), -mask.offset.y()));
    return masks.emplace(key, std::move(mask)).first->second;
}

// On a printer or a PDF the glyphs go as text in the math font: one run a
// stretch of glyphs of one size, in the layout's order (a line's, left to
// right), so that a reader of the PDF finds its words. False, drawing
// nothing, where the font is not to be had as text.
bool PaintAsText(QPainter& painter, const MathFont& font, const Layout& layout, QPointF at)
{
    std::map<double, QRawFont> faces;
    for (const Glyph& glyph : layout.glyphs)
        if (!faces.count(glyph.size)) {
            QRawFont face = font.TextFace(glyph.size);
            if (!face.isValid())
                return false;
            faces.emplace(glyph.size, face);
        }
    // Under a glyph whose character the PDF cannot name, its plain stand-in,
    // so that a reader finds "x" where the italic x is: drawn first, in the
    // paper's white, so that every glyph and bar goes over it. (Transparent,
    // it would make the page transparent, which printing through PostScript
    // flattens into a bitmap, text and all.)
    painter.setPen(Qt::white);
    for (const Glyph& glyph : layout.glyphs)
        if (const std::uint32_t standIn = font.PlainStandIn(glyph.index)) {
            QGlyphRun run;
            run.setRawFont(faces.at(glyph.size));
            run.setGlyphIndexes({ standIn });
            run.setPositions({ QPointF(at.x() + glyph.x, at.y() + glyph.y) });
            painter.drawGlyphRun(QPointF(), run);
        }
    painter.setPen(Qt::black);
    for (std::size_t first = 0; first < layout.glyphs.size();) {
        const double size = layout.glyphs[first].size;
        QList<quint32> indexes;
        QList<QPointF> positions;
        std::size_t next = first;
        for (; next < layout.glyphs.size() && layout.glyphs[next].size == size; ++next) {
            const Glyph& glyph = layout.glyphs[next];
            indexes.push_back(glyph.index);
            positions.push_back(QPointF(at.x() + glyph.x, at.y() + glyph.y));
        }
        QGlyphRun run;
        run.setRawFont(faces.at(size));
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(), run);
        first = next;
    }
    return true;
}

}  // namespace

void Paint(QPainter& painter, const MathFont& font, const Layout& layout, QPointF at)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QTransform device = painter.deviceTransform();
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // Blits only where pixels go straight onto a bitmap; a printer or a PDF
    // gets text in the math font where it can, else outlines.
    const bool blit = painter.paintEngine()->type() == QPaintEngine::Raster
        && device.type() <= QTransform::TxScale && device.m11() == ratio && device.m22() == ratio;
    const QTransform base = painter.transform();
    const QTransform fromDevice = device.inverted();
    if (blit || !PaintAsText(painter, font, layout, at)) {
        for (const Glyph& glyph : layout.glyphs) {
            const QPointF origin = device.map(QPointF(at.x() + glyph.x, at.y() + glyph.y));
            const double deviceSize = glyph.size * ratio;
            if (blit && deviceSize <= kLargestMask) {
                const auto [x, across] = Split(origin.x(), kStepsAcross);
                const auto [y, down] = Split(origin.y(), kStepsDown);
                const Mask& mask = MaskOf(font, glyph.index, deviceSize, across, down);
                QImage image = mask.image;
                image.setDevicePixelRatio(ratio);
                // Where the painter's transform puts that device pixel: a
                // widget's painter maps through its offset in the window, too.
                const QPoint topLeft = QPoint(x, y) + mask.offset;
                painter.setTransform(base);
                painter.drawImage(fromDevice.map(QPointF(topLeft)), image);
                continue;
            }
            // Outlines filled, as the SVG has them: the picture and its SVG
            // are the same drawing, at any scale.
            painter.setTransform(
                QTransform::fromTranslate(at.x() + glyph.x, at.y() + glyph.y) * base);
            painter.drawPath(font.Outline(glyph.index, glyph.size));
        }
    }
    painter.setTransform(base);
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
