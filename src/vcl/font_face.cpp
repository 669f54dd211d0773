#include "vcl/font_face.h"

#include <QFontMetrics>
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
// without any of them the font matcher picks a sans-serif face. The list goes
// to the matcher whole: asking the font database face by face costs a full
// scan of it at start-up.
QStringList FamiliesFor(const std::string& name)
{
    QStringList families { QString::fromStdString(name) };
    if (IsMsSansSerif(name))
        families << QStringLiteral("Microsoft Sans Serif") << QStringLiteral("Arial")
                 << QStringLiteral("Liberation Sans");
    return families;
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

// The largest pixel size whose ascent plus descent fits in cellHeight. Line
// heights grow almost in proportion to the pixel size, so one measurement
// gives a close first guess and a step or two settles it; every size tried
// costs a font engine, which matters at start-up.
FontFace FitCell(QFont q, int cellHeight)
{
    auto heightAt = [&q](int px) {
        q.setPixelSize(px);
        return QFontMetrics(q).height();
    };
    const int cell = std::max(cellHeight, 1);
    int px = std::max(1, cell * cell / std::max(heightAt(cell), 1));
    while (px > 1 && heightAt(px) > cell)
        --px;
    while (heightAt(px + 1) <= cell)
        ++px;
    q.setPixelSize(px);
    FontFace face;
    face.font = q;
    face.cellHeight = cellHeight;
    face.ascent = QFontMetrics(q).ascent();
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

const FontFace& ResolveFontFace(const TFont& font)
{
    using Key = std::tuple<std::string, int, TFontStyles>;
    static std::map<Key, FontFace> cache;
    const Key key { font.Name(), font.Height(), font.Style() };
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, Resolve(font)).first;
    return found->second;
}

}  // namespace vcl
