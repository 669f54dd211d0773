// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace vcl {

// Where layout pixel edge `v` falls in device pixels at `ratio`: layout pixel
// x covers device pixels DeviceEdge(x) to DeviceEdge(x + 1) - 1, so that every
// canvas of a ratio draws its cells and bars on the same device pixels.
inline int DeviceEdge(int v, double ratio) { return ratio == 1 ? v : int(std::floor(v * ratio)); }

}  // namespace vcl
