// SPDX-License-Identifier: MIT
#include "vcl/controls/latin_shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string_view>

namespace vcl {
namespace {

// The letter rows of the keyboard, from their first evdev key code (the
// kernel's key code plus 8).
struct LetterRow {
    unsigned first;
    std::string_view letters;
};
// Within a row the key codes run on without gaps, so a letter is found by its distance from the
// row's first code.
constexpr LetterRow kLetterRows[]
    = { { 24, "QWERTYUIOP" }, { 38, "ASDFGHJKL" }, { 52, "ZXCVBNM" } };

bool IsLatin(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

// Sends the key press as the Latin letter's to the focus widget, which may
// claim it before the shortcuts, as Qt asks; then to the shortcuts of its window.
bool Deliver(QWidget* focus, const QKeyEvent& original, char letter)
{
    // Qt's letter keys are consecutive: 'C' is 2 after 'A', which gives Qt::Key_C.
    const int key = Qt::Key_A + (letter - 'A');
    const QKeySequence sequence(QKeyCombination(original.modifiers(), Qt::Key(key)));
    QKeyEvent override(QEvent::ShortcutOverride, key, original.modifiers());
    // A key event starts out accepted, so it is ignored first; if it comes back accepted, the
    // widget has claimed the key.
    override.ignore();
    QApplication::sendEvent(focus, &override);
    if (override.isAccepted()) {
        // This press passes through the application's event filter too, but its key is Latin, so
        // the filter lets it by and does not loop.
        QKeyEvent press(QEvent::KeyPress, key, original.modifiers());
        QApplication::sendEvent(focus, &press);
        return true;
    }
    // Goes from the focus widget up to its window, the window included; the first enabled action
    // with this shortcut wins. Actions limited to their own widget are passed over.
    for (QWidget* widget = focus; widget; widget = widget->parentWidget()) {
        for (QAction* action : widget->actions()) {
            if (action->shortcuts().contains(sequence) && action->isEnabled()
                && action->shortcutContext() != Qt::WidgetShortcut) {
                action->trigger();
                return true;
            }
        }
        if (widget->isWindow())
            break;
    }
    return false;
}

class NonLatinShortcuts final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::ControlModifier) || IsLatin(key->key()))
            return false;
        const char letter = LatinLetterOfKeyCode(key->nativeScanCode());
        QWidget* focus = QApplication::focusWidget();
        // A press that the focus widget ignores is offered to its parents and is filtered again
        // there; the comparison with watched handles it just once. Returning true swallows the
        // original press.
        return letter && focus && focus == watched && Deliver(focus, *key, letter);
    }
};

}  // namespace

char LatinLetterOfKeyCode(unsigned keyCode)
{
    // Code 40 falls in the second row, 38 to 46, at index 2, and gives 'D'; a code between the
    // rows gives 0.
    for (const LetterRow& row : kLetterRows)
        if (keyCode >= row.first && keyCode < row.first + row.letters.size())
            return row.letters[keyCode - row.first];
    return 0;
}

void WatchNonLatinShortcuts()
{
    static bool watching = false;
    const QString platform = QGuiApplication::platformName();
    // Leaves watching unset when there is no application yet, so a later call can still install
    // the filter.
    if (watching || !qApp || (platform != "xcb" && !platform.startsWith("wayland")))
        return;
    watching = true;
    qApp->installEventFilter(new NonLatinShortcuts(qApp));
}

}  // namespace vcl
