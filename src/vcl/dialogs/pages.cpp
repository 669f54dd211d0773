// SPDX-License-Identifier: MIT
#include "vcl/dialogs/pages.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace vcl {
namespace {

// Maps layout pixels onto a paged device through one painter, active from the constructor until
// End() or the destructor. The constructor measures the area inside the margins once, and
// PaintWith() reuses that scale and size. PdfWriter() makes such a device, its margins set before
// a TPages measures them.
constexpr double kLayoutDpi = 96;
// Fine enough that a glyph's place on the page is never rounded visibly.
constexpr int kPdfResolution = 1200;

}  // namespace

TPages::TPages(QPagedPaintDevice& device) : device_(device), painter_(std::make_unique<QPainter>())
{
    // On failure the size stays 0 by 0, Begun() and End() give false, and PaintWith() and
    // NewPage() do nothing.
    if (!painter_->begin(&device_))
        return;
    const QPageLayout page = device_.pageLayout();
    const QRect area = page.paintRectPixels(device_.logicalDpiX());
    // At 1200 dots an inch this is 12.5: the 170 mm between A4's side margins, about 8031 dots,
    // make about 642.5 layout pixels.
    scale_ = device_.logicalDpiX() / kLayoutDpi;
    // The painter's origin is already the area's top-left.
    width_ = area.width() / scale_;
    height_ = area.height() / scale_;
}

TPages::~TPages()
{
    if (painter_->isActive())
        painter_->end();
}

bool TPages::Begun() const { return painter_->isActive(); }

void TPages::PaintWith(const std::function<void(QPainter&)>& paint)
{
    if (!painter_->isActive())
        return;
    // Without the save and restore, the scale would multiply from call to call: 12.5, then 156.25.
    painter_->save();
    painter_->scale(scale_, scale_);
    painter_->setClipRect(QRectF(0, 0, width_, height_));
    paint(*painter_);
    painter_->restore();
}

void TPages::NewPage()
{
    if (painter_->isActive())
        device_.newPage();
}

bool TPages::End() { return painter_->isActive() && painter_->end(); }

std::unique_ptr<QPdfWriter> PdfWriter(QIODevice& device, const std::string& title)
{
    auto writer = std::make_unique<QPdfWriter>(&device);
    writer->setResolution(kPdfResolution);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres,
            kPageMarginMillimetres),
        QPageLayout::Millimeter));
    writer->setTitle(QString::fromStdString(title));
    writer->setCreator(QStringLiteral("Kestrin2009"));
    return writer;
}

}  // namespace vcl
