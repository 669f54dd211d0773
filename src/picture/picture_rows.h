// SPDX-License-Identifier: MIT
#pragma once

// The embedded picture: 105 by 89 pixels, 8 bits per channel, as three sets
// of 89 row texts of 210 upper-case hexadecimal digits, two per column.
// Set 1 holds the blue channel of every row; set 2 the red channel of odd
// rows and the green channel of even rows; set 3 the other of the two.
// Rows are counted from 1: row text k of a set (index k - 1) is row k.
namespace picture {

constexpr int kSets = 3;
constexpr int kRows = 89;
constexpr int kColumns = 105;
constexpr int kRowTextLength = 2 * kColumns;

extern const char* const PictureRows[kSets][kRows];

}  // namespace picture
