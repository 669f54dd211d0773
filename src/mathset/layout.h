// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

// A formula set by the book typesetter, ready to be drawn: its glyphs and
// rules in layout pixels from the top-left of its extent, which has a blank
// margin round the ink.
namespace mathset {

struct Glyph {
    std::uint32_t index = 0;  // in the math font
    double x = 0;  // of its origin on the baseline
    double y = 0;
    double size = 0;  // the font's pixel size (its em)
};

struct Rule {
    double x = 0;
    double y = 0;  // top
    double width = 0;
    double height = 0;
};

// A line of text in the layout: where its pen starts on its baseline and how
// far it advances.
struct LineBox {
    double x = 0;
    double baseline = 0;
    double width = 0;
    int side = 0;  // of the equation, from 0
    int part = 0;  // 0 a sum or a numerator, 1 a denominator
    int terms = 0;  // of its sum on it
};

struct Layout {
    std::vector<Glyph> glyphs;
    std::vector<Rule> rules;
    // The lines every side's sums were set in, from the top down.
    std::vector<LineBox> lines;
    // Whole layout pixels.
    double width = 0;
    double height = 0;
    // Where the first line's baseline stands, for setting the formula inside
    // a line of text.
    double baseline = 0;
};

}  // namespace mathset
