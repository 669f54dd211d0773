// SPDX-License-Identifier: MIT
#pragma once

class TForm1;

// The program's main form as the program entry leaves it before the message
// loop, made at the first call and kept for the benchmark's whole run.
TForm1& MainForm();
