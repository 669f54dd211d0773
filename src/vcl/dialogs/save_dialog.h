// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace vcl {

class TForm;

// The classic save dialog: a title, the file types offered, a suggested
// name. Execute() asks (the desktop's own dialog where it has one) and, when
// a name was chosen, gives the whole path and the type: the one whose
// extension the name ends with, else the one chosen in the dialog, whose
// extension is then added.
class TSaveDialog {
public:
    explicit TSaveDialog(TForm* owner) : owner_(owner) { }

    struct Filter {
        std::string caption;  // "PDF"
        std::string extension;  // "pdf", without the dot
    };

    void SetTitle(const std::string& title) { title_ = title; }
    void AddFilter(const std::string& caption, const std::string& extension);
    // The type offered first, from 0.
    void SetFilterIndex(int index) { filterIndex_ = index; }
    int FilterIndex() const { return filterIndex_; }
    // The name suggested, without a folder; after Execute() the whole path.
    void SetFileName(const std::string& name) { fileName_ = name; }
    const std::string& FileName() const { return fileName_; }

    // The folder offered is the one last saved into in this run of the
    // program, else the user's documents folder.
    bool Execute();

    // The type a file name's extension names, or -1 (case does not matter).
    int FilterOf(const std::string& path) const;

private:
    TForm* owner_;
    std::string title_;
    std::vector<Filter> filters_;
    int filterIndex_ = 0;
    std::string fileName_;
};

}  // namespace vcl
