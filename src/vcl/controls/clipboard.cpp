// SPDX-License-Identifier: MIT
#include "vcl/controls/clipboard.h"

#include "vcl/raster/bitmap_canvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <cmath>

namespace vcl {

std::string TClipboard::AsText() const
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void TClipboard::SetAsText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// For example, on Windows text/x;windows_formatname="Sample" becomes
// application/x-qt-windows-mime;value="Sample".
QString PlatformFormat(const std::string& type)
{
#if defined(Q_OS_WIN)
    const std::string parameter = "windows_formatname=\"";
    const std::size_t at = type.find(parameter);
    if (at != std::string::npos) {
        const std::size_t start = at + parameter.size();
        // Without a closing quote find gives npos, and substr then takes all that is left of the
        // type.
        const std::string name = type.substr(start, type.find('"', start) - start);
        return QString::fromStdString("application/x-qt-windows-mime;value=\"" + name + "\"");
    }
#endif
    return QString::fromStdString(type);
}

namespace {

// Plain text goes through setText, decoded from UTF-8; the bytes of other types are passed on
// unchanged.
void AddFormats(QMimeData& data, const std::vector<std::pair<std::string, std::string>>& formats)
{
    for (const auto& [type, bytes] : formats) {
        if (type == "text/plain")
            data.setText(QString::fromStdString(bytes));
        else
            data.setData(PlatformFormat(type), QByteArray::fromStdString(bytes));
    }
}

}  // namespace

void TClipboard::SetAsFormats(const std::vector<std::pair<std::string, std::string>>& formats)
{
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    AddFormats(*data, formats);
    QGuiApplication::clipboard()->setMimeData(data);
}

void TClipboard::Assign(const TBitmapCanvas& picture, double screenRatio,
    const std::vector<std::pair<std::string, std::string>>& formats)
{
    constexpr double kInchesPerMetre = 1 / 0.0254;
    constexpr double kLayoutDotsPerInch = 96;
    // A copy: the resolution set below does not reach the caller's picture.
    QImage image = picture.Image();
    // Qt keeps the resolution in whole dots a metre: a ratio of 1 gives 96 / 0.0254 = 3779.5,
    // rounded to 3780, and a ratio of 2 gives 7559.
    const int dotsPerMetre = int(std::lround(kLayoutDotsPerInch * screenRatio * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // Qt offers an image as image/png (its resolution in the pHYs chunk),
    // encoded when a program asks for it.
    auto* data = new QMimeData;
    data->setImageData(image);
    AddFormats(*data, formats);
    QGuiApplication::clipboard()->setMimeData(data);
}

TClipboard* Clipboard()
{
    // Made at the first call and shared by all callers; it holds no state of its own.
    static TClipboard clipboard;
    return &clipboard;
}

}  // namespace vcl
