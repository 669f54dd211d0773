// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vcl {

// The root of everything that can send an event.
class TObject {
public:
    virtual ~TObject() = default;
};

enum TShiftStateBit : std::uint8_t {
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
};
using TShiftState = std::uint8_t;  // a set of TShiftStateBit

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TCanResizeEvent
    = std::function<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
// A key pressed: Key is its virtual key code; a handler that takes the key
// sets Key to 0.
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
// The wheel turned by WheelDelta (120 a notch, positive away from the user);
// a handler that takes it sets Handled.
using TMouseWheelEvent
    = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, bool& Handled)>;

// Virtual key codes of the keys the forms look at (not the Windows
// headers' macros of the same codes).
inline constexpr std::uint16_t vkEscape = 0x1B;
inline constexpr std::uint16_t vkF11 = 0x7A;

// Runs an event handler. An error that escapes it goes to the handler-error
// sink (the application shows it to the user) and no further, so the message
// loop carries on.
void RunHandler(const std::function<void()>& handler) noexcept;

// Where RunHandler sends the text of an error that escaped a handler. The
// application installs its message box here; without a sink the error is
// dropped.
void SetHandlerErrorSink(std::function<void(const std::string& message)> sink);

// Binds a form's method as an event handler: Button1->OnClick = Handler(this,
// &TForm1::Button1Click).
template <typename Form, typename... Args> auto Handler(Form* form, void (Form::*method)(Args...))
{
    return [form, method](Args... args) { (form->*method)(args...); };
}

}  // namespace vcl
