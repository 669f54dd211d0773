// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace vcl {

// Qt's line edit where the classic one-line edit control behaves otherwise:
// one line, so whatever comes in (a paste, a drop, an input
// method) keeps only what stands before its first line break; one level of
// undo that a second undo takes back, and a text set by the program cannot
// be undone; after the program sets a text the caret stands at its start
// with nothing selected. Like the classic control it draws Latin text
// without kerning: Qt then skips shaping text that needs none, which keeps a
// long text cheap to paint (Qt 6.4 measures the whole text at every paint).
class ClassicLineEdit final : public QLineEdit {
public:
    ClassicLineEdit();

    // The most characters the entry holds; what comes in beyond them is left
    // out. Qt's own limit: its text layout holds a text that long safely and
    // fast, where a paste of a hundred megabytes breaks it.
    static constexpr int MaxLength = 32767;

    // Takes back the last change the user made, or the undo before it.
    void undoLastEdit();
    bool canUndoLastEdit() const { return undoText_ != text(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void textChangedBy(bool user);

    QString undoText_;  // what an undo brings back
    QString shownText_;  // the text before the change being reported
    bool edited_ = false;  // the change being reported is the user's
};

}  // namespace vcl
