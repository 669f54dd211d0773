// SPDX-License-Identifier: MIT
// The seven steps that paint the embedded picture, by the pixels they leave
// and by the accesses they make.
#include "picture/draw_picture.h"

#include "vcl/raster/bitmap_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using picture::kColumns;
using picture::kRows;
using picture::kSets;
using vcl::TColor;

// Picture data made from a rule: value(set, row, column), all counted from 1.
class SyntheticPicture {
public:
    // Each value becomes two hexadecimal digits, high digit first, so a rule must return 0 to 255:
    // 75 is 4 * 16 + 11 and is stored as "4B". A larger value would index past the sixteen digits.
    explicit SyntheticPicture(const std::function<int(int, int, int)>& value)
    {
        static const char* digits = "0123456789ABCDEF";
        for (int set = 1; set <= kSets; ++set)
            for (int row = 1; row <= kRows; ++row) {
                std::string& text = storage_[std::size_t(set - 1)][std::size_t(row - 1)];
                for (int column = 1; column <= kColumns; ++column) {
                    const int v = value(set, row, column);
                    text += digits[v / 16];
                    text += digits[v % 16];
                }
                // The pointer is taken once the row is complete, because appending may move the
                // string's buffer. The pointers lead into this object's own strings, so a copy of
                // the object would still point at the strings of the first one.
                pointers_[set - 1][row - 1] = text.c_str();
            }
    }
    const picture::PictureSets& Sets() const { return pointers_; }

private:
    // Owns the text that pointers_ refers to, and so must live as long as anything that uses
    // Sets().
    std::array<std::array<std::string, kRows>, kSets> storage_;
    const char* pointers_[kSets][kRows];
};

int PairAt(const picture::PictureSets& sets, int set, int row, int column)
{
    // Two characters make a column and the arguments count from 1, so column 3 is read from
    // characters 4 and 5. The text "4B" comes back as 75.
    return std::stoi(std::string(sets[set - 1][row - 1] + 2 * (column - 1), 2), nullptr, 16);
}

// The colour the channel rule gives picture pixel (column, row).
TColor Expected(const picture::PictureSets& sets, int column, int row)
{
    const int blue = PairAt(sets, 1, row, column);
    const int fromSet2 = PairAt(sets, 2, row, column);
    const int fromSet3 = PairAt(sets, 3, row, column);
    // Set 1 is blue in every row, while sets 2 and 3 swap red and green with the row's parity. FF
    // in set 2 alone is red in row 1 and green in row 2.
    const bool odd = row % 2 == 1;
    return vcl::RGB(std::uint8_t(odd ? fromSet2 : fromSet3),
        std::uint8_t(odd ? fromSet3 : fromSet2), std::uint8_t(blue));
}

// Differs from the pure colours of the synthetic cases and from a new canvas's white, so a pixel
// that was never painted stands out.
constexpr TColor kBackground = vcl::RGB(200, 10, 99);

vcl::TBitmapCanvas PictureArea()
{
    // Smaller than the picture's 105 columns and 89 rows. As the picture starts at (1, 1), columns
    // 1 to 84 and rows 1 to 71 land, and the rest falls outside.
    vcl::TBitmapCanvas canvas(85, 72);
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 85; ++x)
            canvas.SetPixels(x, y, kBackground);
    // One pixel inside the painted part starts in another colour, so a result that depended on
    // what lay beneath would differ here.
    canvas.SetPixels(10, 10, vcl::clBlack);
    return canvas;
}

TEST(Picture, EveryShownPixelTakesItsChannelsAndTheEdgesKeepTheirs)
{
    vcl::TBitmapCanvas canvas = PictureArea();
    picture::PaintPicture(picture::PictureRows, canvas);
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 85; ++x) {
            const TColor expected
                = x == 0 || y == 0 ? kBackground : Expected(picture::PictureRows, x, y);
            // An assertion that ends the test at the first wrong pixel, rather than reporting
            // thousands of them.
            ASSERT_EQ(canvas.Pixels(x, y), expected) << x << ", " << y;
        }
    // A deep copy, independent of the canvas's image. The second painting starts from the finished
    // picture instead of the background and must still end in the same image.
    const QImage first = canvas.Image().copy();
    picture::PaintPicture(picture::PictureRows, canvas);
    EXPECT_EQ(canvas.Image(), first);
}

TEST(Picture, TheEmbeddedRowsAreUpperCaseHexOfTheRightLength)
{
    for (int set = 0; set < kSets; ++set)
        for (int row = 0; row < kRows; ++row) {
            const std::string text = picture::PictureRows[set][row];
            // The length comes first because the search below also finds nothing wrong in an empty
            // text.
            ASSERT_EQ(text.size(), std::size_t(picture::kRowTextLength)) << set << " " << row;
            ASSERT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos)
                << set << " " << row;
        }
}

TEST(Picture, SyntheticSetsGiveTheirPureColours)
{
    struct Case {
        const char* name;
        std::function<int(int, int, int)> value;
        std::function<TColor(int row)> colour;
    };
    // With one set at FF and the others at 00, a channel taken from the wrong set or the wrong row
    // parity shows as a wrong pure colour.
    const Case cases[] = {
        { "all 00", [](int, int, int) { return 0; }, [](int) { return vcl::clBlack; } },
        { "set 1 FF", [](int set, int, int) { return set == 1 ? 255 : 0; },
            [](int) { return vcl::RGB(0, 0, 255); } },
        { "set 2 FF", [](int set, int, int) { return set == 2 ? 255 : 0; },
            [](int row) { return row % 2 ? vcl::RGB(255, 0, 0) : vcl::RGB(0, 255, 0); } },
        { "set 3 FF", [](int set, int, int) { return set == 3 ? 255 : 0; },
            [](int row) { return row % 2 ? vcl::RGB(0, 255, 0) : vcl::RGB(255, 0, 0); } },
    };
    for (const Case& c : cases) {
        const SyntheticPicture data(c.value);
        // A new canvas for each case, so the colours of the case before cannot pass for this
        // one's.
        vcl::TBitmapCanvas canvas = PictureArea();
        picture::PaintPicture(data.Sets(), canvas);
        for (int y = 1; y < 72; ++y)
            for (int x = 1; x < 85; ++x)
                ASSERT_EQ(canvas.Pixels(x, y), c.colour(y)) << c.name << " at " << x << ", " << y;
        EXPECT_EQ(canvas.Pixels(0, 5), kBackground) << c.name;
    }
}

TEST(Picture, ALargerSurfaceTakesMoreOfTheData)
{
    // Set, row and column each shift the value by a different amount, so a mixed-up index gives
    // another colour. At row 1, column 1 the sets hold 75, 146 and 217, which makes the pixel red
    // 146, green 217, blue 75.
    const SyntheticPicture data(
        [](int set, int row, int column) { return (set * 71 + row * 3 + column) % 256; });
    vcl::TBitmapCanvas canvas(120, 100);
    picture::PaintPicture(data.Sets(), canvas);
    for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kColumns; ++x)
            ASSERT_EQ(canvas.Pixels(x, y), Expected(data.Sets(), x, y)) << x << ", " << y;
    // The data ends at column 105 and row 89. The first column and row beyond them keep the white
    // the canvas began with.
    EXPECT_EQ(canvas.Pixels(kColumns + 1, 5), vcl::clWhite);
    EXPECT_EQ(canvas.Pixels(5, kRows + 1), vcl::clWhite);
}

// A canvas over the real one that records where each access went.
class AccessLog final : public vcl::TCanvas {
public:
    // Keeps a reference, so the wrapped canvas must outlive the log.
    explicit AccessLog(vcl::TCanvas& inner) : inner_(inner) { }
    void TextOut(int, int, const std::string&) override { }
    void FloodFill(int, int, TColor, vcl::TFillStyle) override { }
    TColor Pixels(int X, int Y) const override
    {
        ++reads;
        return inner_.Pixels(X, Y);
    }
    void SetPixels(int X, int Y, TColor Color) override
    {
        // Recorded before it is passed on, so writes that fall outside the surface are in the list
        // too.
        writes.push_back({ X, Y });
        inner_.SetPixels(X, Y, Color);
    }
    // Mutable because Pixels is const in the interface and still has to count.
    mutable int reads = 0;
    std::vector<std::pair<int, int>> writes;

private:
    vcl::TCanvas& inner_;
};

TEST(Picture, StepsVisitRowsInPairsAndTouchNothingOutsideTheSurface)
{
    vcl::TBitmapCanvas canvas = PictureArea();
    int changes = 0;
    // Set after PictureArea has filled the canvas, so the background's own writes are not counted.
    canvas.OnChange = [&] { ++changes; };
    AccessLog log(canvas);
    picture::PaintPicture(picture::PictureRows, log);

    // Three writes for each of the 89 * 105 = 9345 picture pixels, and below two reads for each,
    // whether or not the pixel lies on the surface.
    EXPECT_EQ(log.writes.size(), 28035u);
    EXPECT_EQ(log.reads, 18690);
    const auto landed = std::count_if(log.writes.begin(), log.writes.end(),
        [](const auto& p) { return p.first < 85 && p.second < 72; });
    // Three writes for each of the 84 * 71 = 5964 pixels on the surface.
    EXPECT_EQ(landed, 17892);
    EXPECT_EQ(changes, 17892);  // only writes that land change the surface
    // Step 1 goes row by row; step 2 starts with rows 1 and 89, column by column.
    EXPECT_EQ(log.writes[0], (std::pair { 1, 1 }));
    // Row 1 took writes 0 to 104, so write 105 opens row 2. Step 1 ends after 9345 writes, and
    // step 2 begins at that index.
    EXPECT_EQ(log.writes[105], (std::pair { 1, 2 }));
    EXPECT_EQ(log.writes[9345], (std::pair { 1, 1 }));
    EXPECT_EQ(log.writes[9346], (std::pair { 1, 89 }));
    EXPECT_EQ(log.writes[9347], (std::pair { 2, 1 }));
    // then row 45 alone, then rows 2 and 88
    const std::size_t middle = 9345 + 22 * 2 * 105;
    // The odd rows pair from the outside in, 1 with 89 up to 43 with 47: 22 pairs of 2 * 105
    // writes, which puts row 45, its own partner, at index 13965.
    EXPECT_EQ(log.writes[middle], (std::pair { 1, 45 }));
    EXPECT_EQ(log.writes[middle + 105], (std::pair { 1, 2 }));
    EXPECT_EQ(log.writes[middle + 106], (std::pair { 1, 88 }));
}

}  // namespace
