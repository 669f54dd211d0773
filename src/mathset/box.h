// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A piece of a formula being set: glyphs and rules round a baseline, in ems
// of the base size, x to the right and y down from the baseline (so a raised
// exponent has a negative y).
namespace mathset {

struct BoxGlyph {
    std::uint32_t index = 0;
    double x = 0;
    double y = 0;
    double scale = 1;  // of the base size: a superscript's is the font's script scale
};

struct BoxRule {
    double x = 0;
    double y = 0;  // top
    double width = 0;
    double height = 0;
};

struct Box {
    std::vector<BoxGlyph> glyphs;
    std::vector<BoxRule> rules;
    double width = 0;  // the pen's advance over it
    // Its ink's top above the baseline and bottom below it; the baseline
    // itself counts as ink, so neither is negative.
    double ascent = 0;
    double descent = 0;

    // Puts `other` with its baseline's start at (x, y) of this box.
    void Add(const Box& other, double x, double y)
    {
        for (BoxGlyph glyph : other.glyphs) {
            glyph.x += x;
            glyph.y += y;
            glyphs.push_back(glyph);
        }
        for (BoxRule rule : other.rules) {
            rule.x += x;
            rule.y += y;
            rules.push_back(rule);
        }
        ascent = std::max(ascent, other.ascent - y);
        descent = std::max(descent, other.descent + y);
    }
};

}  // namespace mathset
