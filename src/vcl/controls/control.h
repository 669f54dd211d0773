// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/bounds.h"
#include "vcl/controls/control_parent.h"
#include "vcl/controls/object.h"
#include "vcl/graphics/color.h"
#include "vcl/graphics/font.h"

namespace vcl {

class TPopupMenu;

// alClient: the control fills its parent's client area, whatever its size.
enum class TAlign { alNone, alClient };

// What every control has: bounds in its parent's client area, visibility, a
// tag, a font and a colour. A control takes its parent's font and colour
// until it is given its own. It may be destroyed at any time: it leaves its
// parent then, and its parent destroys the controls still on it.
class TControl : public TObject, public TBounds<TControl> {
public:
    explicit TControl(ControlParent* parent);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    virtual void SetBounds(int left, int top, int width, int height);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // The menu the right mouse button opens on the control; none if null.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    TFont* Font() { return &font_; }
    bool ParentFont() const { return parentFont_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }

    // Called by the parent when its own font or colour changes.
    void ParentFontChanged(const TFont& font);
    void ParentColorChanged(TColor color);
    // Called by the form when the desktop's colours change.
    void SystemColorsChanged() { ColorChanged(); }

protected:
    ControlParent* Parent() const { return parent_; }

    virtual void BoundsChanged() { }
    virtual void VisibleChanged() { }
    virtual void FontChanged() { }
    virtual void ColorChanged() { }

private:
    ControlParent* parent_;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    int tag_ = 0;
    TFont font_;
    bool parentFont_ = true;
    bool applyingParentFont_ = false;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TPopupMenu* popupMenu_ = nullptr;
};

}  // namespace vcl
