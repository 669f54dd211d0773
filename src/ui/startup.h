// SPDX-License-Identifier: MIT
#pragma once

class TForm1;

// What the program does to its window between making it and running the
// message loop: puts the formula area at its bounds, makes the picture
// area's surface (white, one black pixel at (10, 10)), lays the cover over
// the formula area, and gives the window the size it already has.
void PrepareMainForm(TForm1* form);

// Fits the faces and renders the character cells that the formulas need, by
// drawing them once out of sight at the window's scale, so that the first
// press is as quick as any other. Run after the window's first paint.
void PrepareFirstPress(TForm1* form);
