// SPDX-License-Identifier: MIT
#pragma once

// Where the window and its controls stand, in layout pixels, as the form was
// designed: the window's outer bounds on the screen, each control's in the
// window's client area. The form, its start-up and the yardsticks that copy
// its window take them from here; the end-to-end tests get them through the
// layout file the build writes.
struct AreaBounds {
    int left, top, width, height;
};

inline constexpr AreaBounds kFormBounds { 192, 161, 609, 383 };

// The two drawing areas: the formula area (which the cover lies over until
// the first command, and the scroll bar under it spans) and the picture area.
inline constexpr AreaBounds kFormulaArea { 202, 59, 367, 117 };
inline constexpr AreaBounds kPictureArea { 104, 98, 85, 72 };

// The labels; a label's width is its caption's once its font is set.
inline constexpr AreaBounds kTitleBounds { 101, 7, 388, 24 };
inline constexpr AreaBounds kSubtitleBounds { 94, 33, 389, 13 };
inline constexpr AreaBounds kEntryLabelBounds { 20, 59, 104, 13 };
inline constexpr AreaBounds kCreditBounds { 102, 176, 96, 13 };
// The cover's place before the start-up lays it over the formula area.
inline constexpr AreaBounds kCoverDesignBounds { 504, 315, 3, 13 };

inline constexpr AreaBounds kEntryBounds { 137, 59, 33, 21 };
// ch, sh, th and cth, top to bottom.
inline constexpr AreaBounds kButtonBounds[] = {
    { 26, 98, 59, 13 },
    { 26, 124, 59, 13 },
    { 26, 150, 59, 13 },
    { 26, 176, 59, 13 },
};
// The hidden edits that keep the formula's texts: the line (or the
// numerator), and the denominator.
inline constexpr AreaBounds kFirstTextBounds { 202, 59, 338, 21 };
inline constexpr AreaBounds kSecondTextBounds { 202, 104, 338, 21 };
inline constexpr AreaBounds kScrollBarBounds { kFormulaArea.left, 176, kFormulaArea.width, 20 };
