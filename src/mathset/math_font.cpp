// SPDX-License-Identifier: MIT
#include "mathset/math_font.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>

#include <hb-ot.h>
#include <hb.h>

namespace mathset {
namespace {

constexpr char kFileName[] = "texgyretermes-math.otf";
constexpr char kDebianFolder[] = "texmf/fonts/opentype/public/tex-gyre-math/";

}  // namespace

// The stages run in order and the first failure stops them. `font_` is made only after the MATH
// table is found, so Loaded() stays false and `error_` says why on either early return.
MathFont::MathFont(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = "cannot read " + path;
        return;
    }
    data_ = file.readAll();
    // HarfBuzz reads the bytes in place: data_ outlives the blob.
    blob_ = hb_blob_create(data_.constData(), static_cast<unsigned>(data_.size()),
        HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    // HarfBuzz hands back an empty face, not null, for bytes it cannot parse; such a face has no
    // MATH table, so the next check turns it away too.
    face_ = hb_face_create(blob_, 0);
    if (!hb_ot_math_has_data(face_)) {
        error_ = path + " has no MATH table";
        return;
    }
    unitsPerEm_ = hb_face_get_upem(face_);
    font_ = hb_font_create(face_);
    const int upem = static_cast<int>(unitsPerEm_);
    // With the scale equal to the units per em, HarfBuzz answers in font units, and dividing by
    // `unitsPerEm_` gives ems: at 1000 units, 250 becomes 0.25. `unitsPerEm_` is a double, so
    // these divisions keep their fractions.
    hb_font_set_scale(font_, upem, upem);

    const auto em = [&](hb_ot_math_constant_t constant) {
        return hb_ot_math_get_constant(font_, constant) / unitsPerEm_;
    };
    // This constant is a percentage, not a length, so it is divided by 100 and not by the em: 70
    // becomes 0.7.
    constants_.scriptScale
        = hb_ot_math_get_constant(font_, HB_OT_MATH_CONSTANT_SCRIPT_PERCENT_SCALE_DOWN) / 100.0;
    constants_.axisHeight = em(HB_OT_MATH_CONSTANT_AXIS_HEIGHT);
    constants_.superscriptShiftUp = em(HB_OT_MATH_CONSTANT_SUPERSCRIPT_SHIFT_UP);
    constants_.superscriptBottomMin = em(HB_OT_MATH_CONSTANT_SUPERSCRIPT_BOTTOM_MIN);
    constants_.spaceAfterScript = em(HB_OT_MATH_CONSTANT_SPACE_AFTER_SCRIPT);
    constants_.fractionRuleThickness = em(HB_OT_MATH_CONSTANT_FRACTION_RULE_THICKNESS);
    constants_.fractionNumeratorShiftUp
        = em(HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_DISPLAY_STYLE_SHIFT_UP);
    constants_.fractionNumeratorGapMin = em(HB_OT_MATH_CONSTANT_FRACTION_NUM_DISPLAY_STYLE_GAP_MIN);
    constants_.fractionDenominatorShiftDown
        = em(HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_DISPLAY_STYLE_SHIFT_DOWN);
    constants_.fractionDenominatorGapMin
        = em(HB_OT_MATH_CONSTANT_FRACTION_DENOM_DISPLAY_STYLE_GAP_MIN);
}

// Runs before the members are destroyed, so the bytes in `data_` are still there while the blob
// that points into them is released. After a failed load some handles are null, which HarfBuzz's
// destroy functions accept.
MathFont::~MathFont()
{
    hb_font_destroy(font_);
    hb_face_destroy(face_);
    hb_blob_destroy(blob_);
}

std::vector<std::string> MathFont::SearchPath()
{
    std::vector<std::string> paths;
    // Beside the program, as the Windows packages carry it.
    if (QCoreApplication::instance())
        paths.push_back(
            (QCoreApplication::applicationDirPath() + "/fonts/" + kFileName).toStdString());
    // Where Debian's fonts-texgyre-math puts it, under every data folder.
    for (const QString& folder :
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        paths.push_back((folder + '/' + kDebianFolder + kFileName).toStdString());
    return paths;
}

// The search runs once, at the first call, and its result is kept even when it is null, so a font
// installed later is not picked up until a restart. A file that exists but does not load is passed
// over for the next path. The static owns the font; callers must not delete it.
const MathFont* MathFont::Default()
{
    static const std::unique_ptr<MathFont> font = [] {
        for (const std::string& path : SearchPath()) {
            if (!QFile::exists(QString::fromStdString(path)))
                continue;
            auto loaded = std::make_unique<MathFont>(path);
            if (loaded->Loaded())
                return loaded;
        }
        return std::unique_ptr<MathFont>();
    }();
    return font.get();
}

// Shown where the formulas would be, so in the interface's language.
std::string MathFont::MissingMessage()
{
    // The file name goes in after translation, so each translation has to keep the %1.
    return QCoreApplication::translate(
        "MathFont", "Шрифт формул %1 не найден: установите пакет Debian fonts-texgyre-math.")
        .arg(QString::fromLatin1(kFileName))
        .toStdString();
}

// The returned reference stays good for the font's lifetime: entries are never erased, and a
// std::map does not move its nodes when it grows.
const std::vector<ShapedGlyph>& MathFont::Shape(std::string_view text, bool script) const
{
    const auto key = std::make_pair(std::string(text), script);
    if (const auto found = shaped_.find(key); found != shaped_.end())
        return found->second;
    // The entry is made before the text is looked at, so an empty text or an unloaded font yields
    // an empty run.
    std::vector<ShapedGlyph>& glyphs = shaped_[key];
    if (!font_ || text.empty())
        return glyphs;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(
        buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    // Sets direction, script and language from the text itself; hb_shape needs a direction.
    hb_buffer_guess_segment_properties(buffer);
    hb_feature_t scriptStyle {};
    hb_feature_from_string("ssty=1", -1, &scriptStyle);
    hb_shape(font_, buffer, script ? &scriptStyle : nullptr, script ? 1 : 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    // Offsets move a glyph without moving the pen; only advances add up. With advances of 0.5 and
    // 0.6 and no offsets, the glyphs stand at 0 and 0.5.
    double pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        // After shaping, HarfBuzz's `codepoint` field holds a glyph index, no longer a character.
        glyph.index = info[i].codepoint;
        glyph.x = pen + position[i].x_offset / unitsPerEm_;
        glyph.y = position[i].y_offset / unitsPerEm_;
        glyph.advance = position[i].x_advance / unitsPerEm_;
        pen += glyph.advance;
        glyphs.push_back(glyph);
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

InkBox MathFont::Ink(std::uint32_t glyph) const
{
    // Only measured glyphs are kept; a glyph without extents gives an all-zero box.
    if (const auto found = inks_.find(glyph); found != inks_.end())
        return found->second;
    hb_glyph_extents_t extents {};
    if (!font_ || !hb_font_get_glyph_extents(font_, glyph, &extents))
        return {};
    InkBox& box = inks_[glyph];
    box.left = extents.x_bearing / unitsPerEm_;
    box.right = (extents.x_bearing + extents.width) / unitsPerEm_;
    box.top = extents.y_bearing / unitsPerEm_;
    // HarfBuzz's extents have y up and a height that is normally negative, so adding it goes down
    // from the top: 450 and -460 at 1000 units give 0.45 and -0.01.
    box.bottom = (extents.y_bearing + extents.height) / unitsPerEm_;
    return box;
}

double MathFont::ItalicCorrection(std::uint32_t glyph) const
{
    return font_ ? hb_ot_math_get_glyph_italics_correction(font_, glyph) / unitsPerEm_ : 0;
}

const QPainterPath& MathFont::Outline(std::uint32_t glyph, double pixelSize) const
{
    // Sizes are compared exactly as doubles. One raw face per size serves every glyph drawn at it.
    const auto key = std::make_pair(glyph, pixelSize);
    auto found = outlines_.find(key);
    if (found == outlines_.end()) {
        auto face = rawFonts_.find(pixelSize);
        if (face == rawFonts_.end())
            face = rawFonts_.emplace(pixelSize, QRawFont(data_, pixelSize, QFont::PreferNoHinting))
                       .first;
        found = outlines_.emplace(key, face->second.pathForGlyph(glyph)).first;
    }
    return found->second;
}

QRawFont MathFont::TextFace(double pixelSize) const
{
    // Unset means not yet tried, an empty name means refused. It is set empty first so that a
    // refusal is remembered, which is why the first call has to come after the QGuiApplication is
    // made.
    if (!family_) {
        family_ = QString();
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            const int id = QFontDatabase::addApplicationFontFromData(data_);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                family_ = families.front();
        }
    }
    if (family_->isEmpty())
        return {};
    auto found = textFaces_.find(pixelSize);
    if (found == textFaces_.end()) {
        QFont font(*family_);
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setHintingPreference(QFont::PreferNoHinting);
        // QFont takes whole pixels of at least 1, so 18.5 asks for 18 here and the raw face is
        // then set to the exact 18.5.
        font.setPixelSize(std::max(1, int(pixelSize)));
        QRawFont face = QRawFont::fromFont(font);
        // The face the database gave must be this one, glyph for glyph.
        if (face.familyName() != *family_)
            face = QRawFont();
        else
            face.setPixelSize(pixelSize);
        // An invalid face is stored as well, so a mismatch is not tried again at this size.
        found = textFaces_.emplace(pixelSize, face).first;
    }
    return found->second;
}

std::uint32_t MathFont::PlainStandIn(std::uint32_t glyph) const
{
    // Built whole at the first call by walking the font's characters, because a glyph index does
    // not tell which character it came from.
    if (!standIns_) {
        standIns_.emplace();
        if (font_) {
            hb_set_t* characters = hb_set_create();
            hb_face_collect_unicodes(face_, characters);
            for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(characters, &c);) {
                if (c <= 0xFFFF)
                    continue;
                const char32_t wide = char32_t(c);
                const QString plain
                    = QString::fromUcs4(&wide, 1).normalized(QString::NormalizationForm_KC);
                hb_codepoint_t from = 0;
                hb_codepoint_t to = 0;
                // One UTF-16 unit is required, so characters that decompose to several are left
                // out, as are those whose plain form the font lacks. The set is walked upwards and
                // try_emplace keeps the first entry, so for a glyph shared by several characters
                // the lowest one decides.
                if (plain.size() == 1 && hb_font_get_nominal_glyph(font_, c, &from)
                    && hb_font_get_nominal_glyph(font_, plain.front().unicode(), &to))
                    standIns_->try_emplace(from, to);
            }
            hb_set_destroy(characters);
        }
    }
    const auto found = standIns_->find(glyph);
    return found == standIns_->end() ? 0 : found->second;
}

}  // namespace mathset
