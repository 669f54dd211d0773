// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/canvas.h"
#include "vcl/raster/font_face.h"
#include "vcl/raster/system_colors.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <utility>
#include <vector>

// The canvas written the obvious way, to hold the bitmap canvas against: a
// layout pixel (x, y) is the block of device pixels from floor(x * ratio) to
// floor((x + 1) * ratio) - 1 each way; every character cell is filled and its
// glyph drawn straight into the bitmap, clipped to the cell; the flood fill
// visits one device pixel at a time.
class ReferenceCanvas final : public vcl::TCanvas {
public:
    ReferenceCanvas(int width, int height, double ratio)
        : width_(width),
          height_(height),
          ratio_(ratio),
          image_(Device(width), Device(height), QImage::Format_RGB32)
    {
        image_.fill(qRgb(255, 255, 255));
    }

    const QImage& Image() const { return image_; }

    void TextOut(int X, int Y, const std::string& Text) override
    {
        vcl::TFont deviceFont;
        deviceFont.Assign(*Font());
        // The height is rounded to the nearest pixel while positions are rounded down: at ratio
        // 1.25 a height of 10 becomes 13, but a position of 10 becomes 12.
        deviceFont.SetHeight(int(std::lround(Font()->Height() * ratio_)));
        const vcl::FontFace& face = vcl::ResolveFontFace(deviceFont);
        QPainter painter(&image_);
        painter.setFont(face.font);
        painter.setPen(QColor::fromRgb(vcl::ColorToRgb(Font()->Color())));
        // Only the start is scaled from layout to device pixels. From here x moves on by whole
        // device advances, so no rounding error builds up along the text.
        int x = Device(X);
        const int y = Device(Y);
        // Each byte is one character. Without unsigned, a byte above 127 would turn negative and
        // give a wrong character code.
        for (unsigned char ch : Text) {
            const QString glyph(QChar(static_cast<char16_t>(ch)));
            const int advance = QFontMetrics(face.font).horizontalAdvance(glyph);
            const QRect cell(x, y, advance, face.cellHeight);
            painter.fillRect(cell, QColor::fromRgb(vcl::ColorToRgb(Brush()->Color)));
            painter.setClipRect(cell);
            // Qt places text by its baseline, while Y is the top of the cell, hence the ascent.
            painter.drawText(x, y + face.ascent, glyph);
            x += advance;
        }
    }

    void FloodFill(int X, int Y, vcl::TColor Color, vcl::TFillStyle FillStyle) override
    {
        if (!Inside(X, Y))
            return;
        const bool code = (Color >> 24) != 0;  // a system colour's code matches no pixel
        const QRgb target
            = qRgb(vcl::GetRValue(Color), vcl::GetGValue(Color), vcl::GetBValue(Color));
        const QRgb paint = vcl::ColorToRgb(Brush()->Color);
        const int width = image_.width();
        const int height = image_.height();
        auto* bits = reinterpret_cast<QRgb*>(image_.bits());
        const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
        // The marks are what ends the fill. With fsBorder a painted pixel is usually still no
        // border, so without them it would be queued again and again.
        std::vector<char> seen(std::size_t(width) * std::size_t(height), 0);
        std::vector<std::pair<int, int>> todo;
        auto visit = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= width || y >= height)
                return;
            char& mark = seen[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            if (mark)
                return;
            const bool matches = !code && bits[y * stride + x] == target;
            // With fsSurface the fill goes on over pixels that match, with fsBorder over those
            // that do not. A system colour's code therefore fills nothing in the first style and,
            // finding no border, the whole image in the second.
            if (matches != (FillStyle == vcl::TFillStyle::fsSurface))
                return;
            // Marked when queued and not when painted, so a pixel reached from several neighbours
            // is on the list once.
            mark = 1;
            todo.push_back({ x, y });
        };
        // The fill starts from the top left device pixel of the block alone; the rest of the block
        // is painted only if the fill reaches it.
        visit(Device(X), Device(Y));
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            bits[y * stride + x] = paint;
            visit(x + 1, y);
            visit(x - 1, y);
            visit(x, y + 1);
            visit(x, y - 1);
        }
    }

    vcl::TColor Pixels(int X, int Y) const override
    {
        if (!Inside(X, Y))
            return vcl::kInvalidColor;
        // Reads the top left device pixel of the block. Text and fills work on device pixels, so
        // the others in the block may differ.
        return vcl::RgbToColor(image_.pixel(Device(X), Device(Y)));
    }

    void SetPixels(int X, int Y, vcl::TColor Color) override
    {
        if (!Inside(X, Y))
            return;
        // Each block ends where the next begins, so blocks leave no gap and never overlap. At
        // ratio 1.5, layout pixel 0 covers device pixel 0 and layout pixel 1 covers 1 and 2.
        for (int y = Device(Y); y < Device(Y + 1); ++y)
            for (int x = Device(X); x < Device(X + 1); ++x)
                image_.setPixel(x, y, vcl::ColorToRgb(Color));
    }

private:
    // Rounds down below zero too, where a plain cast would round towards zero: -1 at ratio 1.5
    // gives -2, not -1.
    int Device(int layout) const { return int(std::floor(layout * ratio_)); }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_, height_;
    // Must stay declared before image_, whose size the constructor works out through Device and so
    // from this ratio.
    double ratio_;
    QImage image_;
};
