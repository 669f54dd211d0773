// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>
#include <string>

class QIODevice;
class QSaveFile;

namespace vcl {

class TBitmapCanvas;

// A file written whole or not at all: into a temporary file in the same
// folder, renamed over the file's name once everything is written. A
// failure (no such folder, a folder that cannot be written to, a full disk)
// leaves nothing behind, and Error() says it in the interface's words.
class TSavedFile {
public:
    explicit TSavedFile(const std::string& path);
    ~TSavedFile();

    // Open for writing; null when the file cannot be made.
    QIODevice* Device();
    // Renames it into place; false, removing it, when any write failed.
    bool Commit();
    // Removes it: what was written is not the whole file.
    void Abandon();
    const std::string& Error() const { return error_; }

private:
    // Why it could not be made (no write error) or written.
    void Fail(const QString& writeError);
    void WriteFailed(qint64 size, const QString& reason);

    std::string path_;
    std::unique_ptr<QSaveFile> file_;
    bool open_ = false;
    std::string error_;
};

// Writes `bytes` as the file at `path`, whole or not at all; the reason
// when it could not.
std::string SaveBytes(const std::string& path, const std::string& bytes);
// The bitmap's device pixels as a PNG tagged with the resolution of a screen
// of `screenRatio` (96 dots an inch times it), as the clipboard offers it.
std::string SavePng(const std::string& path, const TBitmapCanvas& picture, double screenRatio);

}  // namespace vcl
