// SPDX-License-Identifier: MIT
#include "vcl/raster/application_cache.h"

#include <QCoreApplication>

#include <vector>

namespace vcl {
namespace {

// Runs the registered emptiers when the Qt application is destroyed; the list stays for the next
// one.
std::vector<std::function<void()>>* emptiers = nullptr;
bool watching = false;  // the running application's end

void EmptyAll()
{
    // Qt drops a post routine once it has run, so a later application must register it anew.
    watching = false;
    for (const auto& empty : *emptiers)
        empty();
}

}  // namespace

void EmptyWithEveryApplication(std::function<void()> empty)
{
    if (!emptiers)
        emptiers = new std::vector<std::function<void()>>;
    emptiers->push_back(std::move(empty));
}

void WatchTheApplicationsEnd()
{
    if (watching)
        return;
    watching = true;
    qAddPostRoutine(EmptyAll);
}

}  // namespace vcl
