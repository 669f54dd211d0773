#include "vcl/font_face.h"

#include <QFontDatabase>
#include <QFontMetrics>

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
// character widths of Arial, so the face with Arial's metrics is the nearest
// stand-in; without it fontconfig picks a sans-serif face.
QString FamilyFor(const std::string& name)
{
    if (IsMsSansSerif(name)) {
        for (const char* candidate :
            { "MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans" })
            if (QFontDatabase::hasFamily(QString::fromLatin1(candidate)))
                return QString::fromLatin1(candidate);
    }
    return QString::fromStdString(name);
}

QFont BaseFont(const TFont& font)
{
    QFont q(FamilyFor(font.Name()));
    q.setStyleHint(QFont::SansSerif);
    q.setBold(font.Style() & fsBold);
    q.setItalic(font.Style() & fsItalic);
    q.setUnderline(font.Style() & fsUnderline);
    q.setStrikeOut(font.Style() & fsStrikeOut);
    return q;
}

// The largest pixel size whose ascent plus descent fits in cellHeight.
FontFace FitCell(QFont q, int cellHeight)
{
    FontFace face;
    face.cellHeight = cellHeight;
    int best = 1;
    for (int px = 1; px <= cellHeight; ++px) {
        q.setPixelSize(px);
        if (QFontMetrics(q).height() <= cellHeight)
            best = px;
        else
            break;
    }
    q.setPixelSize(best);
    face.font = q;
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
