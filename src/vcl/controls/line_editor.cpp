/*
 * Draws and edits a single line of text in a plain widget, keeping the text, a caret, a selection
 * anchor and the index of the first visible character. Keys, the mouse, the menu and input methods
 * all end in moveCursor() or, through replaceSelection(), in change(), which saves one step of
 * undo and reports the new text. Both scroll the caret into view and restart its blinking.
 * Painting, hit testing and scrolling add up the same cached character widths, so the caret, the
 * clicks and the drawn text agree.
 */
#include "vcl/controls/line_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimerEvent>

#include <algorithm>

namespace vcl {
namespace {

constexpr int kTextMargin = 2;  // between the frame and the text

// Characters that end a line have no place in a one-line entry: a paste
// keeps what stands before the first of them, as the classic control does.
QString FirstLine(const QString& s)
{
    const qsizetype end = s.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? s : s.left(end);
}

}  // namespace

LineEditor::LineEditor()
{
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt sends the widget no input method events.
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
}

QSize LineEditor::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The height leaves 4 pixels above and below the text: a font 15 pixels high asks for 23.
    return QSize(100, metrics.height() + 2 * (kTextMargin + 2));
}

void LineEditor::setText(const QString& text)
{
    // Setting the same text keeps the caret, the selection and the undo step, and reports nothing.
    if (text == text_)
        return;
    // change() saves the old text for undo, so the undo state can only be overwritten after it
    // returns.
    change(text, int(text.size()));
    // As with the classic control, a text the program sets cannot be undone.
    undoText_ = text_;
    undoCursor_ = cursor_;
}

QString LineEditor::selectedText() const
{
    // The caret may stand on either side of the anchor: anchor 5 and caret 2 select the three
    // characters from index 2.
    const int from = std::min(anchor_, cursor_);
    return text_.mid(from, std::abs(cursor_ - anchor_));
}

void LineEditor::selectAll()
{
    anchor_ = 0;
    cursor_ = int(text_.size());
    keepCursorVisible();
    update();
}

void LineEditor::copy() const
{
    // Without a selection the clipboard keeps what it holds.
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void LineEditor::cut()
{
    copy();
    if (hasSelectedText())
        replaceSelection(QString());
}

void LineEditor::paste() { replaceSelection(FirstLine(QGuiApplication::clipboard()->text())); }

void LineEditor::undo()
{
    if (undoText_ == text_)
        return;
    // change() saves the present text as the new undo step, so a second undo brings back what the
    // first one took away.
    change(undoText_, undoCursor_);
}

void LineEditor::replaceSelection(const QString& s)
{
    const int from = std::min(anchor_, cursor_);
    const int to = std::max(anchor_, cursor_);
    if (s.isEmpty() && from == to)
        return;
    QString text = text_;
    text.replace(from, to - from, s);
    // In "abcdef" with 2 to 4 selected, inserting "X" gives "abXef" with the caret at 3, just
    // after the insertion.
    change(std::move(text), from + int(s.size()));
}

// Every change goes through here: it remembers the text for undo, puts the
// caret, and reports the change.
void LineEditor::change(QString text, int cursor)
{
    // A replacement that leaves the text equal only moves the caret and drops the selection; the
    // undo step stays and nothing is reported.
    if (text == text_) {
        moveCursor(cursor, false);
        return;
    }
    undoText_ = text_;
    undoCursor_ = cursor_;
    text_ = std::move(text);
    cursor_ = anchor_ = std::clamp(cursor, 0, int(text_.size()));
    // A shorter text may end before the first visible character, so the scroll index is brought
    // back into range before it is used.
    scroll_ = std::min(scroll_, int(text_.size()));
    keepCursorVisible();
    restartBlinking();
    update();
    // Comes last, when text, caret and scroll position agree, because the handler may read or set
    // the text again.
    if (onTextChanged)
        onTextChanged();
}

void LineEditor::moveCursor(int position, bool select)
{
    // The clamp lets callers pass one step beyond either end, as the arrow keys do.
    cursor_ = std::clamp(position, 0, int(text_.size()));
    if (!select)
        anchor_ = cursor_;
    keepCursorVisible();
    restartBlinking();
    update();
}

void LineEditor::restartBlinking()
{
    caretShown_ = true;
    // Qt's flash time is a whole cycle of on and off, so the timer runs at half of it: 1000 ms
    // toggles the caret every 500. At zero or less the caret stays on.
    const int period = QApplication::cursorFlashTime();
    if (hasFocus() && period > 0)
        blink_.start(period / 2, this);
    else
        blink_.stop();
}

void LineEditor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != blink_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    update();
}

QRect LineEditor::textArea() const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect inner = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return inner.adjusted(kTextMargin, 0, -kTextMargin, 0);
}

int LineEditor::advance(QChar c) const
{
    // Widths are cached for each UTF-16 unit and hold for the current font only; changeEvent()
    // empties the cache when the font changes.
    auto found = advances_.find(c.unicode());
    if (found == advances_.end())
        found = advances_.emplace(c.unicode(), QFontMetrics(font()).horizontalAdvance(c)).first;
    return found->second;
}

// Scrolls by whole characters, measuring only near the caret.
void LineEditor::keepCursorVisible()
{
    // A width of at least 1 keeps the comparison meaningful when the widget is narrower than its
    // frame and margins.
    const int width = std::max(textArea().width(), 1);
    if (cursor_ < scroll_) {
        scroll_ = cursor_;
        return;
    }
    int used = 0;
    // Adds up widths backwards from the caret until they no longer fit. With characters 10 wide,
    // an area of 35 and the caret at 6, the fourth one back (index 2) reaches 40, so the text
    // scrolls to index 3.
    for (int i = cursor_ - 1; i >= scroll_; --i) {
        used += advance(text_[i]);
        if (used > width) {
            scroll_ = i + 1;
            return;
        }
    }
}

int LineEditor::xOf(int position) const
{
    int x = 0;
    // Measured from the first visible character, so a position at or before it gives 0.
    for (int i = scroll_; i < position && i < int(text_.size()); ++i)
        x += advance(text_[i]);
    return x;
}

int LineEditor::positionAt(int x) const
{
    const int left = textArea().left();
    int edge = left;
    for (int i = scroll_; i < int(text_.size()); ++i) {
        const int w = advance(text_[i]);
        // A click goes to the nearer edge of a character: with one 10 wide starting at 4, x of 8
        // lands before it and x of 9 after it.
        if (x < edge + w / 2)
            return i;
        edge += w;
        // Stops once past the widget's right edge, so a long text is not measured to its end.
        if (edge > width())
            return i + 1;
    }
    return int(text_.size());
}

void LineEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect area = textArea();
    painter.setClipRect(area);
    const QFontMetrics metrics(font());
    // Centres the line: with top 3, area height 20, font height 15 and ascent 12, the offset is 3
    // and the baseline 18.
    const int baseline = area.top() + (area.height() - metrics.height() + 1) / 2 + metrics.ascent();
    const int from = std::min(anchor_, cursor_);
    const int to = std::max(anchor_, cursor_);
    const bool focused = hasFocus();
    int x = area.left();
    // Each character is drawn at the sum of the widths before it, with no kerning or shaping
    // across characters, to match xOf() and positionAt().
    for (int i = scroll_; i < int(text_.size()) && x <= area.right(); ++i) {
        const int w = advance(text_[i]);
        // The selection is kept without the focus but shown only with it.
        const bool selected = focused && i >= from && i < to;
        if (selected)
            painter.fillRect(
                QRect(x, area.top(), w, area.height()), palette().color(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(x, baseline, QString(text_[i]));
        x += w;
    }
    if (focused && caretShown_ && cursor_ >= scroll_) {
        const int caret = area.left() + xOf(cursor_);
        painter.fillRect(
            QRect(caret, area.top() + 1, 1, area.height() - 2), palette().color(QPalette::Text));
    }
}

void LineEditor::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // The platform's editing shortcuts are tested first, so the switch sees only keys that match
    // none of them.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else {
        switch (event->key()) {
        case Qt::Key_Left:
            // Without Shift, an arrow key first collapses a selection to its end on that side:
            // with 2 to 5 selected, Left goes to 2 and Right to 5.
            moveCursor(
                !shift && hasSelectedText() ? std::min(anchor_, cursor_) : cursor_ - 1, shift);
            break;
        case Qt::Key_Right:
            moveCursor(
                !shift && hasSelectedText() ? std::max(anchor_, cursor_) : cursor_ + 1, shift);
            break;
        case Qt::Key_Home:
            moveCursor(0, shift);
            break;
        case Qt::Key_End:
            moveCursor(int(text_.size()), shift);
            break;
        case Qt::Key_Backspace:
            // With nothing selected, the character before the caret is selected and then removed
            // like any selection; at the start of the text nothing is selected and nothing
            // happens.
            if (!hasSelectedText() && cursor_ > 0)
                anchor_ = cursor_ - 1;
            replaceSelection(QString());
            break;
        case Qt::Key_Delete:
            if (!hasSelectedText() && cursor_ < int(text_.size()))
                anchor_ = cursor_ + 1;
            replaceSelection(QString());
            break;
        default: {
            const QString typed = event->text();
            const bool printable = !typed.isEmpty() && typed.at(0).isPrint()
                && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (!printable) {
                event->ignore();  // Tab, Enter, Escape and shortcuts go on to the window
                return;
            }
            replaceSelection(typed);
        }
        }
    }
    event->accept();
}

void LineEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        moveCursor(
            positionAt(event->position().toPoint().x()), event->modifiers() & Qt::ShiftModifier);
}

void LineEditor::mouseMoveEvent(QMouseEvent* event)
{
    // The anchor stays where the button went down, so dragging extends the selection from there.
    if (event->buttons() & Qt::LeftButton)
        moveCursor(positionAt(event->position().toPoint().x()), true);
}

void LineEditor::mouseDoubleClickEvent(QMouseEvent*) { selectAll(); }

void LineEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // What is enabled is settled as the menu opens; exec() returns only after it has closed, so
    // the menu can live on the stack.
    QMenu menu;
    menu.addAction(tr("&Undo"), this, &LineEditor::undo)->setEnabled(undoText_ != text_);
    menu.addSeparator();
    menu.addAction(tr("Cu&t"), this, &LineEditor::cut)->setEnabled(hasSelectedText());
    menu.addAction(tr("&Copy"), this, &LineEditor::copy)->setEnabled(hasSelectedText());
    menu.addAction(tr("&Paste"), this, &LineEditor::paste)
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(tr("&Delete"), this, [this] { replaceSelection(QString()); })
        ->setEnabled(hasSelectedText());
    menu.addSeparator();
    menu.addAction(tr("Select &All"), this, &LineEditor::selectAll)->setEnabled(!text_.isEmpty());
    menu.exec(event->globalPos());
}

void LineEditor::focusInEvent(QFocusEvent* event)
{
    // Reached by the keyboard, the entry's whole text is selected.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
    restartBlinking();
    update();
    QWidget::focusInEvent(event);
}

void LineEditor::focusOutEvent(QFocusEvent* event)
{
    blink_.stop();
    update();
    QWidget::focusOutEvent(event);
}

void LineEditor::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text enters the entry; a composition still under way leaves it unchanged.
    if (!event->commitString().isEmpty())
        replaceSelection(event->commitString());
    event->accept();
}

QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImCursorRectangle:
        return QRect(textArea().left() + xOf(cursor_), textArea().top(), 1, textArea().height());
    case Qt::ImCursorPosition:
        // Counted from the first visible character, because the surrounding text given below
        // starts there too: scrolled to 10 with the caret at 14, this is 4. The two must keep the
        // same origin.
        return cursor_ - scroll_;
    case Qt::ImSurroundingText:
        return text_.mid(scroll_, 256);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void LineEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        advances_.clear();
    QWidget::changeEvent(event);
}

void LineEditor::resizeEvent(QResizeEvent* event)
{
    // A narrower entry may have pushed the caret out of view.
    keepCursorVisible();
    QWidget::resizeEvent(event);
}

}  // namespace vcl
