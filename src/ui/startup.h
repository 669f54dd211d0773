#pragma once

class TForm1;

// What the program does to its window between making it and running the
// message loop: puts the formula area at its bounds, makes the picture
// area's surface (white, one black pixel at (10, 10)), lays the cover over
// the formula area, and gives the window the size it already has.
void PrepareMainForm(TForm1* form);
