// SPDX-License-Identifier: MIT
#include "vcl/graphics/font.h"

namespace vcl {

// Copies another font's properties, but neither its OnChange nor its serial.
void TFont::Assign(const TFont& other)
{
    if (*this == other)
        return;
    // Must compare before name_ is overwritten below.
    if (name_ != other.name_)
        ++nameSerial_;
    name_ = other.name_;
    height_ = other.height_;
    color_ = other.color_;
    charset_ = other.charset_;
    style_ = other.style_;
    if (OnChange)
        OnChange();
}

}  // namespace vcl
