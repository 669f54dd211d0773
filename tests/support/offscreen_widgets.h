// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <memory>

// A widget application started as offscreen_qt.h says, in the classic
// "Windows" look the layout was drawn for.
std::unique_ptr<QApplication> StartOffscreenWidgets(const char* name);
