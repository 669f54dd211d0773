// SPDX-License-Identifier: MIT
#include "picture/draw_picture.h"

#include "rtl/text_to_int.h"

#include <array>
#include <string_view>

namespace picture {
namespace {

// Multiplying a byte by one of these puts it in its channel: 0x80 * kGreen is 0x8000, 0x80 * kBlue
// is 0x800000.
constexpr vcl::TColor kRed = 1;
constexpr vcl::TColor kGreen = 256;
constexpr vcl::TColor kBlue = 65536;
constexpr int kMiddleRow = 45;
constexpr int kPairSum = 90;  // row i is paired with row 90 - i

class Painter {
public:
    Painter(const PictureSets& sets, vcl::TCanvas& canvas) : sets_(sets), canvas_(canvas) { }

    void Run()
    {
        Load(1);
        // This pass must come first, as it overwrites whole pixels while the later ones add to
        // what they read back.
        for (int i = 1; i <= kRows; ++i)
            for (int j = 1; j <= kColumns; ++j)
                canvas_.SetPixels(j, i, PairValue(i, j) * kBlue);

        Load(2);
        AddPaired(1, kRed);
        // Row 45 is its own partner (90 - 45), so pairing would add it twice.
        AddRow(kMiddleRow, kRed);
        AddPaired(2, kGreen);

        Load(3);
        AddPaired(1, kGreen);
        AddRow(kMiddleRow, kGreen);
        AddPaired(2, kRed);
    }

private:
    // The working array holds one set at a time, row text k at entry k.
    void Load(int set)
    {
        for (int k = 1; k <= kRows; ++k)
            rows_[std::size_t(k)] = sets_[set - 1][k - 1];
    }

    vcl::TColor PairValue(int row, int column) const
    {
        const std::string_view text = rows_[std::size_t(row)];
        // Columns count from 1 and characters from 0: column 1 takes characters 0 and 1, column
        // 105 takes 208 and 209.
        const char scratch[3]
            = { '$', text[std::size_t(2 * column - 2)], text[std::size_t(2 * column - 1)] };
        return static_cast<vcl::TColor>(TextToInt(std::string_view(scratch, 3)));
    }

    void Add(int x, int y, vcl::TColor amount)
    {
        // A sum cannot carry into the next channel: the amount is at most 255 in its own byte,
        // still zero from set 1.
        canvas_.SetPixels(x, y, canvas_.Pixels(x, y) + amount);
    }

    // Rows first, first, first + 2, ... below the middle, each with its partner
    // 90 - i, column by column.
    void AddPaired(int first, vcl::TColor channel)
    {
        // 90 is even, so partners share parity: from 1 the rows run 1, 89, 3, 87 to 43, 47; from 2
        // they end at 44, 46.
        for (int i = first; i < kMiddleRow; i += 2)
            for (int j = 1; j <= kColumns; ++j) {
                Add(j, i, PairValue(i, j) * channel);
                Add(j, kPairSum - i, PairValue(kPairSum - i, j) * channel);
            }
    }

    void AddRow(int i, vcl::TColor channel)
    {
        for (int j = 1; j <= kColumns; ++j)
            Add(j, i, PairValue(i, j) * channel);
    }

    const PictureSets& sets_;
    vcl::TCanvas& canvas_;
    std::array<std::string_view, kRows + 1> rows_ {};
};

}  // namespace

void PaintPicture(const PictureSets& sets, vcl::TCanvas& canvas) { Painter(sets, canvas).Run(); }

}  // namespace picture
