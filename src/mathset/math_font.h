// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QRawFont>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

// The face formulas are set in beyond the main window: an OpenType font with
// a MATH table (TeX Gyre Termes Math), shaped by HarfBuzz. Lengths here are
// in ems (the font's units over its units per em), so a layout is made once
// for every size.
namespace mathset {

// The font's constants for setting formulas, in ems (the percentage as a
// fraction), read from its MATH table.
struct MathConstants {
    double scriptScale = 0.7;
    double axisHeight = 0;
    double superscriptShiftUp = 0;
    double superscriptBottomMin = 0;
    double spaceAfterScript = 0;
    double fractionRuleThickness = 0;
    double fractionNumeratorShiftUp = 0;  // display style
    double fractionNumeratorGapMin = 0;
    double fractionDenominatorShiftDown = 0;
    double fractionDenominatorGapMin = 0;
};

// A glyph as shaped: its index in the font, where its origin stands from the
// run's pen position, and the pen's advance after it (all in ems).
struct ShapedGlyph {
    std::uint32_t index = 0;
    double x = 0;
    double y = 0;  // up
    double advance = 0;
};

// A glyph's ink box from its origin, in ems, y up.
struct InkBox {
    double left = 0, right = 0;
    double bottom = 0, top = 0;
};

class MathFont {
public:
    // Loads the font file; a font without a MATH table is refused. Check
    // Loaded() (and Error() for why not).
    explicit MathFont(const std::string& path);
    ~MathFont();
    MathFont(const MathFont&) = delete;
    MathFont& operator=(const MathFont&) = delete;

    // The program's font, found and loaded at its first use; null when it is
    // not installed (MissingMessage says what to install).
    static const MathFont* Default();
    static std::string MissingMessage();
    // Where it is looked for, in order.
    static std::vector<std::string> SearchPath();

    bool Loaded() const { return font_ != nullptr; }
    const std::string& Error() const { return error_; }
    const MathConstants& Constants() const { return constants_; }

    // Shapes `text` (UTF-8) as one run, with the font's kerning; `script`
    // asks for the script-size forms (the ssty feature) of a superscript.
    const std::vector<ShapedGlyph>& Shape(std::string_view text, bool script = false) const;
    InkBox Ink(std::uint32_t glyph) const;
    double ItalicCorrection(std::uint32_t glyph) const;

    // A glyph's outline at a pixel size, its origin at (0, 0); kept once made.
    const QPainterPath& Outline(std::uint32_t glyph, double pixelSize) const;
    // The font as text for a painter's glyph runs, at a pixel size: a face of
    // the application's font database made from the same bytes, which a PDF
    // (a QPdfWriter's, and what Qt prints through CUPS) embeds with each
    // glyph's character, so that its text can be searched and copied; a face
    // made straight from the bytes would be drawn there as outlines. Invalid
    // where the database refuses it (no application, no font file behind it).
    QRawFont TextFace(double pixelSize) const;
    // For a glyph whose character lies beyond the Basic Multilingual Plane
    // (U+1D465, the mathematical italic x), which a PDF's text made by Qt
    // cannot name, the glyph of the plain character it stands for ("x", by
    // compatibility decomposition); 0 for any other glyph.
    std::uint32_t PlainStandIn(std::uint32_t glyph) const;

private:
    QByteArray data_;
    hb_blob_t* blob_ = nullptr;
    hb_face_t* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    double unitsPerEm_ = 1000;
    MathConstants constants_;
    std::string error_;
    mutable std::map<double, QRawFont> rawFonts_;
    mutable std::map<double, QRawFont> textFaces_;
    mutable std::optional<QString> family_;  // in the application's font database
    mutable std::map<std::pair<std::uint32_t, double>, QPainterPath> outlines_;
    // A formula's few words and glyphs come again and again: each shaped and
    // measured once.
    mutable std::map<std::pair<std::string, bool>, std::vector<ShapedGlyph>, std::less<>> shaped_;
    mutable std::map<std::uint32_t, InkBox> inks_;
    mutable std::optional<std::map<std::uint32_t, std::uint32_t>> standIns_;
};

}  // namespace mathset
