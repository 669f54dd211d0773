// SPDX-License-Identifier: MIT
#include "vcl/dialogs/save_dialog.h"

#include "vcl/forms/form.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace vcl {
namespace {

// Asks for a file name and settles its path and type. The types are added before Execute(), which
// turns them into the dialog's name filters in the same order, so that a position in one list
// serves for the other. An accepted dialog updates the name, the type index and the folder that
// later dialogs in this run start from; a cancelled one changes none of them.
QString NameFilter(const TSaveDialog::Filter& filter)
{
    // Caption "PDF" with extension "pdf" gives "PDF (*.pdf)"; Qt takes the pattern from the
    // brackets.
    return QString::fromStdString(filter.caption + " (*." + filter.extension + ")");
}

// Kept for the run only: the program keeps no settings.
QString& LastFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

void TSaveDialog::AddFilter(const std::string& caption, const std::string& extension)
{
    filters_.push_back({ caption, extension });
}

int TSaveDialog::FilterOf(const std::string& path) const
{
    // Only what follows the last dot counts: "a.tar.gz" gives "gz", and "Plot.PDF" matches "pdf".
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix();
    for (std::size_t i = 0; i < filters_.size(); ++i)
        if (suffix.compare(QString::fromStdString(filters_[i].extension), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool TSaveDialog::Execute()
{
    QString folder = LastFolder();
    // The remembered folder may have been removed since the last save.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QStringList nameFilters;
    for (const Filter& filter : filters_)
        nameFilters << NameFilter(filter);
    // After an earlier Execute() the name is a whole path, which filePath() returns as it is, so
    // the folder chosen above then has no effect.
    QFileDialog dialog(owner_ ? owner_->Window() : nullptr, QString::fromStdString(title_),
        QDir(folder).filePath(QString::fromStdString(fileName_)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters);
    // A name typed without an extension takes the chosen type's, before the
    // dialog asks whether to replace a file of that name.
    const auto suffixFor = [&](const QString& nameFilter) {
        const int index = int(nameFilters.indexOf(nameFilter));
        dialog.setDefaultSuffix(index >= 0
                ? QString::fromStdString(filters_[std::size_t(index)].extension)
                : QString());
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
    if (filterIndex_ >= 0 && filterIndex_ < nameFilters.size()) {
        dialog.selectNameFilter(nameFilters[filterIndex_]);
        // The signal reports the user's own choices, so the suffix of the type offered first is
        // set here.
        suffixFor(nameFilters[filterIndex_]);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    std::string path = dialog.selectedFiles().front().toStdString();
    int index = FilterOf(path);
    if (index < 0) {
        // A filter not found gives -1, which becomes the first type; with no types at all the test
        // below fails and the path stays as typed.
        index = std::max(0, int(nameFilters.indexOf(dialog.selectedNameFilter())));
        if (index < int(filters_.size()))
            path += "." + filters_[std::size_t(index)].extension;
    }
    filterIndex_ = index;
    fileName_ = path;
    LastFolder() = QFileInfo(QString::fromStdString(path)).absolutePath();
    return true;
}

}  // namespace vcl
