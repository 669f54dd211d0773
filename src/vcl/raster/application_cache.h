// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace vcl {

// A cache of Qt objects (faces, glyph images) lives on the heap and is
// emptied (its clear()) when the Qt application goes; the exit handlers never
// destroy it. Qt may end the program with exit() from inside its message loop
// (when the X connection breaks), and by the time the exit handlers run Qt's
// own state is gone.
template <typename Cache> Cache& ApplicationCache(Cache*& slot);

// How it is done: each cache's clear() runs once the running application is
// destroyed, from Qt's own clean-up list.
void EmptyWithEveryApplication(std::function<void()> empty);
void WatchTheApplicationsEnd();

template <typename Cache> Cache& ApplicationCache(Cache*& slot)
{
    if (!slot) {
        slot = new Cache;
        EmptyWithEveryApplication([&slot] { slot->clear(); });
    }
    WatchTheApplicationsEnd();
    return *slot;
}

}  // namespace vcl
