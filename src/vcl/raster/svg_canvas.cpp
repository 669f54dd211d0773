// SPDX-License-Identifier: MIT
#include "vcl/raster/svg_canvas.h"

#include "vcl/raster/device_edge.h"
#include "vcl/raster/font_face.h"
#include "vcl/raster/system_colors.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace vcl {
namespace {

// Records drawing calls as SVG text in device pixels. Text and finished pixel runs are appended to
// shapes_, glyph outlines go into definitions_, and Document joins the two. Later shapes cover
// earlier ones, so TextOut and FloodFill end the open pixel run before they add their own;
// Document writes that run last without ending it, and drawing can go on afterwards.
std::string Colour(QRgb rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(rgb), qGreen(rgb), qBlue(rgb));
    return text;
}

// Coordinates to a hundredth of a device pixel.
void AppendNumber(std::string& to, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string number = text;
    // The decimal point stops the erasing, so 100.00 becomes 100 and not 1, and 12.50 becomes
    // 12.5. A tiny negative such as -0.001 comes down to -0 and is written as 0.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    if (number == "-0")
        number = "0";
    to += number;
}

void AppendPoint(std::string& to, const QPointF& point)
{
    AppendNumber(to, point.x());
    to += ' ';
    AppendNumber(to, point.y());
}

// A glyph's outline as SVG path data: lines and cubic curves, each outline closed.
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
            AppendPoint(data, element);
            break;
        case QPainterPath::LineToElement:
            data += 'L';
            AppendPoint(data, element);
            break;
        // Qt keeps a cubic curve as three elements: this one and two data elements with the second
        // control point and the end. A curve at element 4 takes 4 to 6, and the loop goes on at 7.
        case QPainterPath::CurveToElement:
            data += 'C';
            AppendPoint(data, element);
            data += ' ';
            AppendPoint(data, path.elementAt(i + 1));
            data += ' ';
            AppendPoint(data, path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (!data.empty())
        data += 'Z';
    return data;
}

}  // namespace

// The ratio is raised to at least 1 before cells_ is built from it, which holds because ratio_ is
// declared first. The white rectangle is the ground that Pixels reports.
TSvgCanvas::TSvgCanvas(int width, int height, double ratio)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      ratio_(std::max(ratio, 1.0)),
      cells_(ratio_)
{
    shapes_ += Rectangle(0, 0, DeviceX(width_), DeviceY(height_), qRgb(255, 255, 255));
}

int TSvgCanvas::DeviceX(int x) const { return DeviceEdge(x, ratio_); }

int TSvgCanvas::DeviceY(int y) const { return DeviceEdge(y, ratio_); }

std::string TSvgCanvas::Rectangle(int left, int top, int width, int height, QRgb rgb)
{
    return "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\""
        + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\""
        + Colour(rgb) + "\"/>\n";
}

std::string TSvgCanvas::RunRectangle() const
{
    if (run_.length == 0)
        return "";
    // The size is the difference of two converted edges, not a converted length, so that the next
    // pixel's rectangle starts exactly where this one ends at a fractional ratio too.
    const int left = DeviceX(run_.x);
    const int top = DeviceY(run_.y);
    return Rectangle(
        left, top, DeviceX(run_.x + run_.length) - left, DeviceY(run_.y + 1) - top, run_.rgb);
}

void TSvgCanvas::EndRun()
{
    shapes_ += RunRectangle();
    // A length of 0 means no run is open, so ending twice adds nothing.
    run_.length = 0;
}

// Each outline is written once, at its cell's top-left, and drawn where the
// character stands: a formula has a few dozen glyphs in a few hundred places.
const TSvgCanvas::Glyph& TSvgCanvas::GlyphOf(const FontFace& face, unsigned char byte)
{
    // Face ids are not used again, so an outline kept here cannot be taken for that of a later
    // face. The references returned stay good as the map grows.
    const auto [found, added] = glyphs_.try_emplace({ face.id, byte });
    Glyph& glyph = found->second;
    if (!added)
        return glyph;
    const QString character(QChar(CharacterOf(byte)));
    glyph.advance = QFontMetrics(face.font).horizontalAdvance(character);
    QPainterPath outline;
    outline.addText(0, face.ascent, face.font, character);
    const std::string data = PathData(outline);
    if (!data.empty()) {
        // The size already counts this glyph, and blanks count too: with a space as the second
        // glyph, the outlines around it get 1 and 3.
        glyph.id = int(glyphs_.size());
        definitions_ += "<path id=\"g" + std::to_string(glyph.id) + "\" d=\"" + data + "\"/>\n";
    }
    return glyph;
}

// Each character in its cell, as the bitmap canvas draws it: the cell
// filled with a solid brush, the glyph's outline at the face's baseline.
void TSvgCanvas::TextOut(int X, int Y, const std::string& Text)
{
    EndRun();
    const TFont device = cells_.DeviceFont(*Font());
    // The face holds only until the next ResolveFontFace, so the loop below must not resolve
    // another.
    const FontFace& face = ResolveFontFace(device);
    const QRgb ink = ColorToRgb(Font()->Color());
    const bool solid = Brush()->Style == TBrushStyle::bsSolid;
    // Only the start is converted from layout units; the advances added to it are device pixels
    // already.
    int x = DeviceX(X);
    const int y = DeviceY(Y);
    for (const unsigned char byte : Text) {
        const Glyph& glyph = GlyphOf(face, byte);
        if (solid)
            shapes_ += Rectangle(x, y, glyph.advance, face.cellHeight, ColorToRgb(Brush()->Color));
        if (glyph.id >= 0)
            shapes_ += "<use xlink:href=\"#g" + std::to_string(glyph.id) + "\" x=\""
                + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" fill=\"" + Colour(ink)
                + "\"/>\n";
        x += glyph.advance;
    }
    Changed();
}

void TSvgCanvas::FloodFill(int, int, TColor, TFillStyle)
{
    EndRun();
    // Assigned, not appended: everything drawn before is covered. The definitions stay, because
    // glyphs_ still counts their outlines as written and later text refers to them.
    shapes_ = Rectangle(0, 0, DeviceX(width_), DeviceY(height_), ColorToRgb(Brush()->Color));
    Changed();
}

TColor TSvgCanvas::Pixels(int X, int Y) const { return Inside(X, Y) ? clWhite : kInvalidColor; }

void TSvgCanvas::SetPixels(int X, int Y, TColor Color)
{
    if (!Inside(X, Y))
        return;
    const QRgb rgb = ColorToRgb(Color);
    // Only the next pixel to the right in the same colour lengthens the run: 5, 6 and 7 set in
    // that order make one rectangle, in reverse order three.
    if (run_.length > 0 && Y == run_.y && X == run_.x + run_.length && rgb == run_.rgb) {
        ++run_.length;
    } else {
        EndRun();
        run_ = { X, Y, 1, rgb };
    }
    Changed();
}

std::string TSvgCanvas::Document(double screenRatio) const
{
    // At least 1, so the divisions below are never by zero. A surface 600 device pixels wide gets
    // a width of 400 for a screen ratio of 1.5, while its viewBox stays 600 wide.
    const double shown = std::max(screenRatio, 1.0);
    std::string width, height;
    AppendNumber(width, DeviceX(width_) / shown);
    AppendNumber(height, DeviceY(height_) / shown);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\""
        + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + std::to_string(DeviceX(width_))
        + ' ' + std::to_string(DeviceY(height_)) + "\">\n<defs>\n" + definitions_ + "</defs>\n"
        + shapes_ + RunRectangle() + "</svg>\n";
}

}  // namespace vcl
