#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows build on scaled desktops under Wine: the steps of scale_test.py
(the window's scaled size, th's bar as solid device rows with glyphs drawn at
the screen's resolution, every picture pixel a solid block after a resize) at
2x and 1.5x. --program is a command that starts kestrin2009.exe under Wine with
the prefix's LogPixels set from the desktop's Xft.dpi, as Windows has it from
its display settings (tools/windows-test writes one).

    wine_scale_test.py --program build-windows/kestrin2009-wine-scaled \
                       --artifacts build-windows/e2e-artifacts --layout build-windows/e2e-layout.json
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scale_test as steps  # noqa: E402
from wine_window_test import run  # noqa: E402


class WineScaled:
    def test_01_the_window_takes_its_scaled_size(self):
        """The width: Wine keeps part of the Windows frame's caption out of the
        X window (23 pixels at 1x, 42 at 2x), so its height is Wine's doing."""
        geometry = self.desktop.run("xdotool", "getwindowgeometry", self.window)
        width = int(geometry.split("Geometry:")[1].split()[0].split("x")[0])
        self.assertLessEqual(abs(width - steps.LAYOUT_WINDOW[0] * self.ratio), 1, geometry)


class DoubleScale(WineScaled, steps.DoubleScale):
    pass


class OneAndAHalfScale(WineScaled, steps.OneAndAHalfScale):
    pass


if __name__ == "__main__":
    sys.exit(run(steps, [DoubleScale, OneAndAHalfScale], failfast=False))
