// SPDX-License-Identifier: MIT
#include "vcl/controls/classic_line_edit.h"

#include "vcl/controls/opening_press.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>

namespace vcl {
namespace {

// Text comes into the entry just before the caret: a line break in it ends
// what is kept of it, and the text after the caret stays.
class OneLine final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (input[i] != QLatin1Char('\n') && input[i] != QLatin1Char('\r'))
                continue;
            const qsizetype end = pos > i ? pos : input.size();
            input.remove(i, end - i);
            pos = int(i);
            break;
        }
        return Acceptable;
    }
};

}  // namespace

ClassicLineEdit::ClassicLineEdit()
{
    setMaxLength(MaxLength);
    setValidator(new OneLine(this));
    // textEdited comes just before textChanged for the user's changes only.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this] { textChangedBy(edited_); });
}

void ClassicLineEdit::textChangedBy(bool user)
{
    edited_ = false;
    if (user) {
        undoText_ = shownText_;
    } else {
        undoText_ = text();
        deselect();
        setCursorPosition(0);
    }
    shownText_ = text();
}

void ClassicLineEdit::undoLastEdit()
{
    if (!canUndoLastEdit())
        return;
    selectAll();
    insert(undoText_);
}

void ClassicLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo)) {
        undoLastEdit();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {  // the one level of undo has no redo
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ClassicLineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !(font().styleStrategy() & QFont::PreferNoShaping)) {
        QFont unshaped = font();
        unshaped.setStyleStrategy(
            QFont::StyleStrategy(unshaped.styleStrategy() | QFont::PreferNoShaping));
        setFont(unshaped);  // comes back here with the strategy set
        return;
    }
    QLineEdit::changeEvent(event);
}

// Qt's menu, translated as Qt is, with the classic undo and without redo.
void ClassicLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    KeepOpenPastItsOpeningPress(menu);
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Redo"))) {
            menu->removeAction(action);
        } else if (action->text().startsWith(QLineEdit::tr("&Undo"))) {
            action->disconnect();
            action->setEnabled(canUndoLastEdit());
            connect(action, &QAction::triggered, this, &ClassicLineEdit::undoLastEdit);
        }
    }
    menu->popup(event->globalPos());
}

}  // namespace vcl
