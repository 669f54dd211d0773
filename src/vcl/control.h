#pragma once

#include "vcl/color.h"
#include "vcl/font.h"
#include "vcl/object.h"

#include <QRect>

namespace vcl {

class TForm;

// What every control has: bounds in its form's client area, visibility, a
// tag, a font and a colour. A control takes its form's font and colour until
// it is given its own.
class TControl : public TObject {
public:
    explicit TControl(TForm* owner);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int Left() const { return bounds_.x(); }
    int Top() const { return bounds_.y(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    virtual void SetBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return bounds_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TFont* Font() { return &font_; }
    bool ParentFont() const { return parentFont_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }

    TForm* Owner() const { return owner_; }

    // Called by the form when its own font or colour changes.
    void ParentFontChanged(const TFont& font);
    void ParentColorChanged(TColor color);

protected:
    virtual void BoundsChanged() { }
    virtual void VisibleChanged() { }
    virtual void FontChanged() { }
    virtual void ColorChanged() { }

private:
    TForm* owner_;
    QRect bounds_;
    bool visible_ = true;
    int tag_ = 0;
    TFont font_;
    bool parentFont_ = true;
    bool applyingParentFont_ = false;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
};

}  // namespace vcl
