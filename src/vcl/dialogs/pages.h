// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

namespace vcl {

// Pages to draw on, a printer's or a PDF file's, in layout pixels (96 to an
// inch, as on a screen at scale 1) from the top-left of the area inside the
// page's margins. Vector all through: text drawn as glyph runs stays text.
class TPages {
public:
    // A document on `device`, which must outlive it; begun at once.
    explicit TPages(QPagedPaintDevice& device);
    ~TPages();
    TPages(const TPages&) = delete;
    TPages& operator=(const TPages&) = delete;

    // The area inside the margins, in layout pixels.
    double Width() const { return width_; }
    double Height() const { return height_; }

    // Draws on the page begun last with a painter in layout pixels, clipped
    // to the area inside the margins.
    void PaintWith(const std::function<void(QPainter&)>& paint);
    // Ends the page and begins the next.
    void NewPage();
    // Ends the document; false where the device failed (a PDF writer whose
    // file could not be written).
    bool End();
    bool Begun() const;

private:
    QPagedPaintDevice& device_;
    std::unique_ptr<QPainter> painter_;
    double scale_ = 1;  // device pixels to a layout pixel
    double width_ = 0;
    double height_ = 0;
};

// The margins of a page, printed or saved.
inline constexpr double kPageMarginMillimetres = 20;

// A PDF writer onto `device` with A4 pages and margins of 2 cm, its
// document's title and creator set.
std::unique_ptr<QPdfWriter> PdfWriter(QIODevice& device, const std::string& title);

}  // namespace vcl
