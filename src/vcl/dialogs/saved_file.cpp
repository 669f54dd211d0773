// SPDX-License-Identifier: MIT
#include "vcl/dialogs/saved_file.h"

#include "vcl/raster/bitmap_canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cmath>

namespace vcl {

TSavedFile::TSavedFile(const std::string& path)
    : path_(path), file_(std::make_unique<QSaveFile>(QString::fromStdString(path)))
{
}

TSavedFile::~TSavedFile() = default;  // an uncommitted file is removed

QIODevice* TSavedFile::Device()
{
    if (!open_ && error_.empty()) {
        open_ = file_->open(QIODevice::WriteOnly);
        if (!open_)
            Fail(QString());
    }
    return open_ ? file_.get() : nullptr;
}

bool TSavedFile::Commit()
{
    if (!open_)
        return false;
    // What is still buffered is written first, and the file must then hold
    // all that was written to it: on a full disk Qt 6.4 takes a short write
    // for a whole one, and commit() alone would rename a cut file.
    const bool flushed = file_->flush() && file_->error() == QFileDevice::NoError;
    const qint64 size = file_->pos();
    if (!flushed || file_->size() < size) {
        Abandon();
        return false;
    }
    if (file_->commit())
        return true;
    open_ = false;
    WriteFailed(size, file_->errorString());
    return false;
}

// The temporary file goes with the QSaveFile that was never committed (Qt
// 6.4's commit() after cancelWriting() would rename it all the same).
void TSavedFile::Abandon()
{
    if (!open_)
        return;
    const qint64 size = file_->pos();
    const QString reason = file_->errorString();
    file_.reset();
    open_ = false;
    WriteFailed(size, reason);
}

// A full disk has less room left than the file needed.
void TSavedFile::WriteFailed(qint64 size, const QString& reason)
{
    const QStorageInfo disk(QFileInfo(QString::fromStdString(path_)).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < qMax<qint64>(size, 1) + 4096)
        error_
            = QCoreApplication::translate("TSavedFile", "на диске не хватило места").toStdString();
    else
        Fail(reason);
}

// Why the file could not be made or written, in the interface's words (Qt's
// own error text comes from the system in the locale the program runs in).
void TSavedFile::Fail(const QString& writeError)
{
    const QFileInfo file(QString::fromStdString(path_));
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    QString reason;
    if (!QFileInfo(file.absolutePath()).isDir())
        reason = QCoreApplication::translate("TSavedFile", "папки «%1» нет").arg(folder);
    else if (file.isDir())
        reason = QCoreApplication::translate("TSavedFile", "«%1» — папка")
                     .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
    else if (writeError.isEmpty())
        reason = QCoreApplication::translate("TSavedFile", "в папку «%1» нельзя записывать")
                     .arg(folder);
    else
        reason = QCoreApplication::translate("TSavedFile", "ошибка записи: %1").arg(writeError);
    error_ = reason.toStdString();
}

std::string SaveBytes(const std::string& path, const std::string& bytes)
{
    TSavedFile file(path);
    if (QIODevice* device = file.Device()) {
        device->write(bytes.data(), qint64(bytes.size()));
        file.Commit();
    }
    return file.Error();
}

std::string SavePng(const std::string& path, const TBitmapCanvas& picture, double screenRatio)
{
    const QImage image = picture.ImageAtScreenResolution(screenRatio);
    TSavedFile file(path);
    if (QIODevice* device = file.Device()) {
        if (image.save(device, "PNG"))
            file.Commit();
        else
            file.Abandon();
    }
    return file.Error();
}

}  // namespace vcl
