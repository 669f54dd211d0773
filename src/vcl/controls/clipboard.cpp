// SPDX-License-Identifier: MIT
#include "vcl/controls/clipboard.h"

#include "vcl/raster/bitmap_canvas.h"
#include "vcl/raster/xcf_image.h"

#include <QBuffer>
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

void TClipboard::SetAsText(const std::string& text) { SetAsFormats({ { "text/plain", text } }); }

QString PlatformFormat(const std::string& type)
{
#if defined(Q_OS_WIN)
    // Qt registers a format that is not one of its own by the MIME type's
    // whole text: the bare name is what other programs look for.
    const std::string parameter = "windows_formatname=\"";
    const std::size_t at = type.find(parameter);
    if (at != std::string::npos) {
        const std::size_t start = at + parameter.size();
        return QString::fromStdString(type.substr(start, type.find('"', start) - start));
    }
#endif
    return QString::fromStdString(type);
}

QString PngFormat()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("PNG");
#else
    return QStringLiteral("image/png");
#endif
}

namespace {

constexpr const char* kText = "text/plain";
constexpr const char* kUtf8Text = "text/plain;charset=utf-8";
// X's name of a UTF-8 text.
constexpr const char* kUtf8String = "UTF8_STRING";

bool IsLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
}

// What the clipboard offers. On X11 Qt offers a text as UTF8_STRING, and also
// as STRING and TEXT, which it turns into Latin-1 with "?" for every
// character Latin-1 lacks (th⁴x became "th?x"). A text Latin-1 cannot say is
// listed only as UTF8_STRING and text/plain;charset=utf-8, and Qt still finds
// the text to hand over under UTF8_STRING. Elsewhere nothing changes.
class OfferedData : public QMimeData {
public:
    explicit OfferedData(bool x11) : x11_(x11) { }

    QStringList formats() const override
    {
        QStringList formats = QMimeData::formats();
        if (x11_ && formats.contains(kText) && !IsLatin1(StoredText())) {
            formats.removeAll(kText);
            formats.append(kUtf8String);
            formats.append(kUtf8Text);
        }
        return formats;
    }

    bool hasFormat(const QString& type) const override
    {
        return QMimeData::formats().contains(type) || formats().contains(type);
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType asType) const override
    {
        if (type == kUtf8Text && formats().contains(kUtf8Text))
            return StoredText().toUtf8();
        return QMimeData::retrieveData(type, asType);
    }

private:
    // As it was set: text() would ask retrieveData for the UTF-8 type first.
    QString StoredText() const
    {
        return QMimeData::retrieveData(kText, QMetaType(QMetaType::QString)).toString();
    }

    bool x11_;
};

OfferedData* NewOffer()
{
    return new OfferedData(QGuiApplication::platformName() == QLatin1String("xcb"));
}

void AddFormats(QMimeData& data, const std::vector<std::pair<std::string, std::string>>& formats)
{
    for (const auto& [type, bytes] : formats) {
        if (type == kText)
            data.setText(QString::fromStdString(bytes));
        else
            data.setData(PlatformFormat(type), QByteArray::fromStdString(bytes));
    }
}

QByteArray Png(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace

void TClipboard::SetAsFormats(const std::vector<std::pair<std::string, std::string>>& formats)
{
    OfferedData* data = NewOffer();
    AddFormats(*data, formats);
    QGuiApplication::clipboard()->setMimeData(data);
}

void TClipboard::Assign(const TBitmapCanvas& picture, double screenRatio,
    const std::vector<std::pair<std::string, std::string>>& formats)
{
    const QImage image = picture.ImageAtScreenResolution(screenRatio);
    OfferedData* data = NewOffer();
    const QByteArray png = Png(image);  // its resolution in the pHYs chunk
#if defined(Q_OS_WIN)
    // Windows programs read a bitmap (CF_DIB, which Qt makes of the image
    // with its resolution), and those that keep its colours exact look for
    // the registered format "PNG".
    data->setImageData(image);
#else
    // The bytes of each format themselves: given an image, Qt on Wayland
    // encodes it anew for every image type asked for (as BMP where it has
    // no writer, as for SVG).
#endif
    data->setData(PngFormat(), png);
    // GIMP's own format, the one whose resolution its "Paste as New Image"
    // keeps (registered on Windows by this same name, as GTK looks for it).
    data->setData(QStringLiteral("image/x-xcf"),
        QByteArray::fromStdString(
            XcfImage(image, TBitmapCanvas::kLayoutDotsPerInch * screenRatio)));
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
