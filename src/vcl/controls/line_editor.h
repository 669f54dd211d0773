#pragma once

#include <QBasicTimer>
#include <QString>
#include <QWidget>

#include <functional>
#include <unordered_map>

namespace vcl {

// A one-line text entry without a length limit, in the manner of the classic
// desktop's edit control: it measures and draws only the part of the text
// that shows, so a text of any length costs what its visible part costs.
// It keeps a caret, a selection, one level of undo, the clipboard keys and
// the usual context menu.
class LineEditor final : public QWidget {
public:
    LineEditor();

    const QString& text() const { return text_; }
    // Replaces the whole text, which then cannot be undone; nothing happens
    // for the text it already holds.
    void setText(const QString& text);
    int cursorPosition() const { return cursor_; }
    bool hasSelectedText() const { return anchor_ != cursor_; }
    QString selectedText() const;
    void selectAll();
    void paste();
    void copy() const;
    void cut();
    void undo();

    // Runs after every change of the text, from the user or the program.
    std::function<void()> onTextChanged;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Replaces the selection (or inserts at the caret) with s.
    void replaceSelection(const QString& s);
    void change(QString text, int cursor);
    void moveCursor(int position, bool select);
    void keepCursorVisible();
    void restartBlinking();  // the caret shows at once after a key or a click
    QRect textArea() const;
    int advance(QChar c) const;
    int positionAt(int x) const;
    int xOf(int position) const;  // in the text area, for a visible position

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    int scroll_ = 0;  // the first character shown
    QString undoText_;
    int undoCursor_ = 0;
    mutable std::unordered_map<char16_t, int> advances_;
    QBasicTimer blink_;
    bool caretShown_ = true;
};

}  // namespace vcl
