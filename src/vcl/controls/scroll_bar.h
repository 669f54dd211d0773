// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/win_control.h"

class QScrollBar;

namespace vcl {

enum class TScrollBarKind { sbHorizontal, sbVertical };

// A scroll bar. Arrows move the position by SmallChange, clicks on the track
// by LargeChange, the thumb sets it while dragged; with the focus, the arrow
// keys move it by SmallChange, Page Up and Page Down by LargeChange, Home and
// End set Min and Max. OnChange runs after the position has taken a new value.
class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(ControlParent* parent);

    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind kind);
    int Min() const;
    int Max() const;
    void SetMin(int min);
    void SetMax(int max);
    int Position() const;
    void SetPosition(int position);  // held within Min..Max
    int SmallChange() const;
    void SetSmallChange(int change);
    int LargeChange() const;
    void SetLargeChange(int change);
    int PageSize() const { return pageSize_; }
    void SetPageSize(int size) { pageSize_ = size; }

    TNotifyEvent OnChange;

    QScrollBar* Bar() const { return bar_; }

private:
    QScrollBar* bar_;
    TScrollBarKind kind_ = TScrollBarKind::sbHorizontal;
    int pageSize_ = 0;
};

}  // namespace vcl
