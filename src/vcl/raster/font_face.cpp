// SPDX-License-Identifier: MIT
#include "vcl/raster/font_face.h"

#include "vcl/raster/application_cache.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QStringList>

#include <algorithm>
#include <map>
#include <tuple>

namespace vcl {
namespace {

struct BitmapSize {
    int characterHeight;
    int lineHeight;
};

// The sizes "MS Sans Serif" comes in at 96 pixels per inch: 8, 10, 12, 14, 18
// and 24 points. A request between two sizes takes the smaller one.
constexpr BitmapSize kMsSansSerifSizes[] = {
    { 11, 13 },
    { 13, 16 },
    { 16, 20 },
    { 19, 24 },
    { 24, 29 },
    { 32, 37 },
};

bool IsMsSansSerif(const std::string& name) { return name == "MS Sans Serif"; }

int MsSansSerifLineHeight(int characterHeight)
{
    int line = kMsSansSerifSizes[0].lineHeight;
    for (const auto& size : kMsSansSerifSizes)
        if (size.characterHeight <= characterHeight)
            line = size.lineHeight;
    return line;
}

// "MS Sans Serif" is seldom installed. Its TrueType successor shares the
// character widths of Arial, so the faces with Arial's metrics come next;
// without any of them the font matcher picks a sans-serif face. Only the
// families installed go to the matcher, in the same order: the matcher takes
// the first installed one either way, but every family it does not find
// costs it a search for fallbacks, at each size and each script drawn (about
// a millisecond at start-up). The installed names are listed without
// scanning the font database; asking for each by name would scan it.
QStringList FamiliesFor(const std::string& name)
{
    // One entry for each font name the program's code gives: a fixed few.
    static std::map<std::string, QStringList>* slot = nullptr;
    auto& known = ApplicationCache(slot);
    auto found = known.find(name);
    if (found != known.end())
        return found->second;
    QStringList families { QString::fromStdString(name) };
    if (IsMsSansSerif(name))
        families << QStringLiteral("Microsoft Sans Serif") << QStringLiteral("Arial")
                 << QStringLiteral("Liberation Sans");
    const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            present << family;
    return known.emplace(name, present.isEmpty() ? families : present).first->second;
}

QFont BaseFont(const TFont& font)
{
    QFont q;
    q.setFamilies(FamiliesFor(font.Name()));
    q.setStyleHint(QFont::SansSerif);
    q.setBold(font.Style() & fsBold);
    q.setItalic(font.Style() & fsItalic);
    q.setUnderline(font.Style() & fsUnderline);
    q.setStrikeOut(font.Style() & fsStrikeOut);
    return q;
}

// The cell heights (ascent plus descent) of one face at any pixel size, read
// from a single FreeType face resized in place. Building a font engine through
// the font matcher for every size tried costs about a millisecond each at
// start-up; resizing the face the matcher found once costs microseconds and
// gives the same metrics.
class CellHeights {
public:
    explicit CellHeights(const QFont& font) : raw_(QRawFont::fromFont(font)) { }

    bool Valid() const { return raw_.isValid(); }
    int At(int pixelSize)
    {
        raw_.setPixelSize(pixelSize);
        return qRound(raw_.ascent()) + qRound(raw_.descent());
    }

private:
    QRawFont raw_;
};

// The largest pixel size whose cell height fits in `cell`, searched from a
// first guess: sans-serif line heights run close to 1.15 times the pixel size,
// so the guess and a step or two settle it.
template <typename HeightAt> int LargestFitting(int cell, HeightAt heightAt)
{
    int px = std::max(1, cell * 20 / 23);
    while (px > 1 && heightAt(px) > cell)
        --px;
    while (heightAt(px + 1) <= cell)
        ++px;
    return px;
}

int MetricsHeight(QFont q, int px)
{
    q.setPixelSize(px);
    return QFontMetrics(q).height();
}

// The largest pixel size whose ascent plus descent fits in cellHeight. The
// sizes are tried on one resized face per font; the size found is confirmed
// once with the engine that will draw it, and should the two ever disagree
// (a desktop that picks another file for some sizes) every size tried gets
// its own engine. A cell once fitted is remembered for the face.
FontFace FitCell(QFont q, int cellHeight)
{
    using Key = std::pair<QString, int>;
    constexpr std::size_t kFittedKept = 64;  // the program fits a few cells at each scale
    static std::map<Key, std::pair<int, int>>* fittedSlot = nullptr;  // (pixel size, ascent)
    // One probe for each face (a family in a style), as few as the fonts the program names.
    static std::map<QString, CellHeights>* probesSlot = nullptr;
    auto& fitted = ApplicationCache(fittedSlot);
    auto& probes = ApplicationCache(probesSlot);
    const int cell = std::max(cellHeight, 1);
    // The face without its size: a font made while the application's font
    // had another size is still the same face.
    QFont sizeless = q;
    sizeless.setPixelSize(1);
    const Key key { sizeless.key(), cell };
    auto found = fitted.find(key);
    if (found == fitted.end()) {
        auto probe = probes.find(key.first);
        if (probe == probes.end()) {
            QFont first = q;
            first.setPixelSize(std::max(1, cell * 20 / 23));
            probe = probes.emplace(key.first, CellHeights(first)).first;
        }
        int px = 0;
        if (probe->second.Valid()) {
            px = LargestFitting(cell, [&](int size) { return probe->second.At(size); });
            if (MetricsHeight(q, px) != probe->second.At(px))
                px = 0;
        }
        if (px == 0) {
            std::map<int, int> heights;
            px = LargestFitting(cell, [&](int size) {
                auto known = heights.find(size);
                if (known == heights.end())
                    known = heights.emplace(size, MetricsHeight(q, size)).first;
                return known->second;
            });
        }
        q.setPixelSize(px);
        if (fitted.size() == kFittedKept)
            fitted.clear();
        found = fitted.emplace(key, std::pair { px, QFontMetrics(q).ascent() }).first;
    }
    q.setPixelSize(found->second.first);
    FontFace face;
    face.font = q;
    face.cellHeight = cellHeight;
    face.ascent = found->second.second;
    return face;
}

FontFace Resolve(const TFont& font)
{
    QFont q = BaseFont(font);
    const int height = font.Height() == 0 ? -11 : font.Height();
    if (height > 0)
        return FitCell(q, height);
    if (IsMsSansSerif(font.Name()))
        return FitCell(q, MsSansSerifLineHeight(-height));
    q.setPixelSize(-height);
    const QFontMetrics metrics(q);
    return FontFace { q, metrics.height(), metrics.ascent() };
}

}  // namespace

namespace {

using FaceKey = std::tuple<std::string, int, TFontStyles>;
std::map<FaceKey, FontFace>* facesSlot = nullptr;
std::uint64_t facesMade = 0;

}  // namespace

// The program draws in about ten faces at a scale; a screen of another scale
// adds as many again. Past the bound the faces are made anew as asked for.
const FontFace& ResolveFontFace(const TFont& font)
{
    constexpr std::size_t kFacesKept = 64;
    auto& faces = ApplicationCache(facesSlot);
    const FaceKey key { font.Name(), font.Height(), font.Style() };
    auto found = faces.find(key);
    if (found == faces.end()) {
        if (faces.size() == kFacesKept)
            faces.clear();
        FontFace face = Resolve(font);
        face.id = ++facesMade;
        found = faces.emplace(key, std::move(face)).first;
    }
    return found->second;
}

std::size_t FontFacesKept() { return ApplicationCache(facesSlot).size(); }

}  // namespace vcl
