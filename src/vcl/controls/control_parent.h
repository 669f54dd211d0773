// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/color.h"

class QRect;
class QWidget;

namespace vcl {

class TFont;
class TControl;
class TGraphicControl;
class TWinControl;

// The window controls sit on, as the controls see it: a client widget for
// their own windows, a list that paints the graphic controls and orders the
// windowed ones for Tab, and the font and colour a control takes until it is
// given its own. Only the controls call these; the form implements them.
class ControlParent {
public:
    ControlParent(const ControlParent&) = delete;
    ControlParent& operator=(const ControlParent&) = delete;

protected:
    ControlParent() = default;
    ~ControlParent() = default;

private:
    friend class TControl;
    friend class TGraphicControl;
    friend class TWinControl;
    friend class TPopupMenu;

    virtual QWidget* ClientWidget() const = 0;
    virtual const TFont& ControlFont() const = 0;
    virtual TColor ControlColor() const = 0;
    virtual double PixelRatio() const = 0;  // device pixels to a layout pixel

    // A control registers itself when it is made and deregisters when it is
    // destroyed, whenever that is.
    virtual void AddGraphicControl(TGraphicControl* control) = 0;
    virtual void RemoveGraphicControl(TGraphicControl* control) = 0;
    virtual int AddWinControl(TWinControl* control) = 0;  // gives the control's tab order
    virtual void RemoveWinControl(TWinControl* control) = 0;

    virtual void TabOrderChanged() = 0;
    virtual void ControlBoundsChanged(const QRect& oldBounds) = 0;
    // Gives the controls aligned to the client area its size.
    virtual void AlignControls() = 0;
    virtual void InvalidateClientRect(const QRect& rect) = 0;
};

}  // namespace vcl
