#pragma once

#include <cstdint>
#include <functional>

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

// Runs an event handler. An error that escapes it is shown to the user (see
// TApplication) and goes no further, so the message loop carries on.
void RunHandler(const std::function<void()>& handler) noexcept;

// Binds a form's method as an event handler: Button1->OnClick = Handler(this,
// &TForm1::Button1Click).
template <typename Form, typename... Args> auto Handler(Form* form, void (Form::*method)(Args...))
{
    return [form, method](Args... args) { (form->*method)(args...); };
}

}  // namespace vcl
