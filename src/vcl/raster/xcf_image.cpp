// SPDX-License-Identifier: MIT
#include "vcl/raster/xcf_image.h"

#include <QImage>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vcl {
namespace {

// The property types an image and a layer are written with.
constexpr std::uint32_t kPropEnd = 0;
constexpr std::uint32_t kPropOpacity = 6;
constexpr std::uint32_t kPropVisible = 8;
constexpr std::uint32_t kPropOffsets = 15;
constexpr std::uint32_t kPropCompression = 17;
constexpr std::uint32_t kPropResolution = 19;
constexpr std::uint8_t kCompressionRle = 1;
constexpr std::uint32_t kRgb = 0;  // the image's base type and the layer's type
constexpr int kChannels = 3;
constexpr int kTileSize = 64;
// A run's length as GIMP's reader takes it: up to 127 in one byte, else
// in two after a marker.
constexpr std::size_t kShortRun = 127;
constexpr std::size_t kLongRun = 0xffff;

// Big-endian numbers, and places left for offsets known only later: an
// XCF of version 0 points to its parts by 32-bit file offsets.
class XcfBytes {
public:
    // The char cast keeps the bit pattern, so values from 128 up go into the string as the same
    // byte.
    void Byte(std::uint8_t value) { bytes_ += char(value); }
    void U32(std::uint32_t value)
    {
        // The highest byte goes first: 300, which is 0x0000012C, is written as 00 00 01 2C.
        for (int shift = 24; shift >= 0; shift -= 8)
            Byte(std::uint8_t(value >> shift));
    }
    void Float(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
    void Text(const char* text)
    {
        const std::string name(text);
        U32(std::uint32_t(name.size() + 1));
        bytes_ += name;
        Byte(0);
    }
    // Writes the head alone. The caller must follow it with exactly `length` bytes of payload,
    // since a reader finds the next property by that length: the offsets announce 8 and then write
    // two U32.
    void Property(std::uint32_t type, std::uint32_t length)
    {
        U32(type);
        U32(length);
    }
    // Returns where the four zero bytes start, for a later Here. The position is an index, not a
    // pointer, so it stays good while the string grows.
    std::size_t Slot()
    {
        U32(0);
        return bytes_.size() - 4;
    }
    // The slot points to what is written next.
    void Here(std::size_t slot)
    {
        // The offset is the present end of the bytes, so Here has to be called just before the
        // part it points to is written. It overwrites the slot's four bytes in place and adds
        // none.
        const std::uint32_t offset = std::uint32_t(bytes_.size());
        for (int i = 0; i < 4; ++i)
            bytes_[slot + std::size_t(i)] = char(std::uint8_t(offset >> (24 - 8 * i)));
    }
    void Append(const std::vector<std::uint8_t>& values)
    {
        bytes_.append(values.begin(), values.end());
    }
    // Moves the bytes out, so this is the last call made on the object.
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// A tile's channel as GIMP's RLE: runs of one value, and the values
// between them as they are.
void AppendRle(XcfBytes& out, const std::vector<std::uint8_t>& values)
{
    const std::size_t n = values.size();
    // Length of the run of equal values that starts at i, at least 1 and stopped at kLongRun, the
    // most that two length bytes can hold.
    auto runAt = [&](std::size_t i) {
        std::size_t length = 1;
        while (i + length < n && values[i + length] == values[i] && length < kLongRun)
            ++length;
        return length;
    };
    // Each pass writes one run or one stretch of unlike values and moves i past it. The values 5 5
    // 5 9 7 give 2 5 for the run, then 254 9 7 for the two that differ.
    for (std::size_t i = 0; i < n;) {
        const std::size_t same = runAt(i);
        if (same >= 2) {
            // A short run is written as its length less one, so 127 becomes 126 and leaves 127
            // free as the marker of a long one. A run of 300 is 127, 1, 44, then the value.
            if (same <= kShortRun) {
                out.Byte(std::uint8_t(same - 1));
            } else {
                out.Byte(127);
                out.Byte(std::uint8_t(same >> 8));
                out.Byte(std::uint8_t(same & 0xff));
            }
            out.Byte(values[i]);
            i += same;
            continue;
        }
        // The stretch stops just before the next pair of equal values, which the following pass
        // takes as a run: 1 2 3 3 gives a stretch of two, then a run of two.
        std::size_t end = i + 1;
        while (end < n && end - i < kLongRun && runAt(end) < 2)
            ++end;
        const std::size_t length = end - i;
        // Stretches count down from 256: one value is 255 and 127 values are 129, which leaves 128
        // as the long marker. A stretch of 200 starts with 128, 0, 200.
        if (length <= kShortRun) {
            out.Byte(std::uint8_t(256 - length));
        } else {
            out.Byte(128);
            out.Byte(std::uint8_t(length >> 8));
            out.Byte(std::uint8_t(length & 0xff));
        }
        out.Append({ values.begin() + std::ptrdiff_t(i), values.begin() + std::ptrdiff_t(end) });
        i = end;
    }
}

}  // namespace

std::string XcfImage(const QImage& picture, double dotsPerInch)
{
    // Gives three bytes a pixel in the order red, green, blue, which the indexing by channel below
    // relies on; any alpha is dropped.
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    const int width = image.width();
    const int height = image.height();
    XcfBytes out;
    for (const char c : std::string("gimp xcf file"))
        out.Byte(std::uint8_t(c));
    // The loop leaves out the string's closing zero, and the signature needs it as its 14th byte.
    out.Byte(0);
    out.U32(std::uint32_t(width));
    out.U32(std::uint32_t(height));
    out.U32(kRgb);
    out.Property(kPropCompression, 1);
    out.Byte(kCompressionRle);
    out.Property(kPropResolution, 8);
    out.Float(float(dotsPerInch));
    out.Float(float(dotsPerInch));
    out.Property(kPropEnd, 0);
    const std::size_t layer = out.Slot();
    out.U32(0);  // the end of the layers
    out.U32(0);  // and of the channels: none

    out.Here(layer);
    out.U32(std::uint32_t(width));
    out.U32(std::uint32_t(height));
    out.U32(kRgb);
    out.Text("Kestrin2009");
    out.Property(kPropOpacity, 4);
    out.U32(255);
    out.Property(kPropVisible, 4);
    out.U32(1);
    out.Property(kPropOffsets, 8);
    out.U32(0);
    out.U32(0);
    out.Property(kPropEnd, 0);
    const std::size_t hierarchy = out.Slot();
    out.U32(0);  // no layer mask

    out.Here(hierarchy);
    out.U32(std::uint32_t(width));
    out.U32(std::uint32_t(height));
    out.U32(kChannels);
    const std::size_t level = out.Slot();
    out.U32(0);  // no smaller levels

    out.Here(level);
    out.U32(std::uint32_t(width));
    out.U32(std::uint32_t(height));
    std::vector<std::size_t> tiles;
    // The whole table of offsets comes before the first tile, because a tile's place is known only
    // once those before it are compressed. A picture of 100 by 70 pixels takes four slots, two
    // across and two down.
    for (int top = 0; top < height; top += kTileSize) {
        for (int left = 0; left < width; left += kTileSize)
            tiles.push_back(out.Slot());
    }
    out.U32(0);
    std::size_t tile = 0;
    std::vector<std::uint8_t> channel;
    // Walks the tiles in the same order as the loop that made the slots, so that tile++ picks the
    // slot belonging to each. Tiles at the right and bottom edges are cut to the picture: at 100
    // by 70 the last one is 36 by 6.
    for (int top = 0; top < height; top += kTileSize) {
        for (int left = 0; left < width; left += kTileSize) {
            out.Here(tiles[tile++]);
            const int right = std::min(left + kTileSize, width);
            const int bottom = std::min(top + kTileSize, height);
            // A tile holds all its red values, then all the green, then all the blue. Each channel
            // is compressed by itself, so no run crosses from one to the next.
            for (int c = 0; c < kChannels; ++c) {
                channel.clear();
                for (int y = top; y < bottom; ++y) {
                    const uchar* row = image.constScanLine(y);
                    for (int x = left; x < right; ++x)
                        channel.push_back(row[kChannels * x + c]);
                }
                AppendRle(out, channel);
            }
        }
    }
    return out.Take();
}

}  // namespace vcl
