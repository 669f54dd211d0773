// SPDX-License-Identifier: MIT
#include "vcl/controls/clipboard.h"

#include "vcl/raster/bitmap_canvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vcl {

std::string TClipboard::AsText() const
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void TClipboard::SetAsText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TClipboard::SetAsFormats(const std::vector<std::pair<std::string, std::string>>& formats)
{
    auto* data = new QMimeData;
    for (const auto& [type, bytes] : formats) {
        if (type == "text/plain")
            data->setText(QString::fromStdString(bytes));
        else
            data->setData(QString::fromStdString(type), QByteArray::fromStdString(bytes));
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

void TClipboard::Assign(const TBitmapCanvas& picture)
{
    // Qt offers an image as image/png, encoded when a program asks for it.
    QGuiApplication::clipboard()->setImage(picture.Image());
}

TClipboard* Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}

}  // namespace vcl
