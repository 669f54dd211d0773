// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QFont>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

class TForm;

// The application: start-up, the main window, the message loop, and the
// message box for an error that escapes an event handler.
class TApplication {
public:
    TApplication();
    ~TApplication();

    // Makes the Qt application in the classic "Windows" style. The command
    // line is not read. Without a desktop to show a window on, says so on the
    // standard error and returns false (the program then ends with status 1).
    bool Initialize();

    // Makes a form of the given class; the first one becomes the main window.
    // Its native window is made at once, hidden.
    template <typename FormClass> void CreateForm(FormClass*& reference)
    {
        reference = new FormClass();
        AddForm(reference);
    }

    // Shows the main window and runs the message loop until it is closed.
    void Run();

    TForm* MainForm() const { return mainForm_; }

    // The executable's file name up to its first dot, every letter after the
    // first in lower case.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // Shows an error: a message box with the error icon, the title as caption
    // and the error's text. OnException, when set, gets the text instead.
    void ShowException(const std::string& message);
    std::function<void(const std::string& message)> OnException;

private:
    void AddForm(TForm* form);

    std::unique_ptr<QApplication> qt_;
    std::optional<QFont> desktopFont_;  // the application's font as the desktop set it
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    std::string title_;
};

extern TApplication* Application;

// The title rule applied to a file name.
std::string TitleFromFileName(const std::string& fileName);

// Puts the application in the look this program's layout was drawn for.
void UseClassicStyle();

// The interface in `language` ("ru", "en"): Qt's own texts (the entry's
// context menu) from Qt's translations, the program's from its resources
// (:/translations/<language>.qm) where it carries them (its source texts need
// none), and the locale Qt formats with. A later call replaces the
// translations of an earlier one; the program decides the language
// (UseInterfaceLanguage).
void UseTranslations(const std::string& language);

}  // namespace vcl
