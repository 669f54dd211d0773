// SPDX-License-Identifier: MIT
#include "vcl/forms/desktop_probe.h"

#include <algorithm>
#include <cctype>

namespace vcl {

// Qt's own default is X11, with Wayland before it in a Wayland session; a
// list in QT_QPA_PLATFORM is tried in its order, each name in any case.
std::vector<std::string> PlatformsQtTries(const std::string& qpaPlatform, bool waylandSession)
{
    if (qpaPlatform.empty())
        return waylandSession ? std::vector<std::string> { "wayland", "xcb" }
                              : std::vector<std::string> { "xcb" };
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= qpaPlatform.size()) {
        const std::size_t end = std::min(qpaPlatform.find(';', start), qpaPlatform.size());
        // A name may carry arguments after a ':' ("xcb:arguments").
        const std::string entry = qpaPlatform.substr(start, end - start);
        const std::size_t from = std::min(entry.find_first_not_of(':'), entry.size());
        std::string name = entry.substr(from, entry.find(':', from) - from);
        std::transform(name.begin(), name.end(), name.begin(),
            [](unsigned char c) { return char(std::tolower(c)); });
        if (!name.empty())
            names.push_back(name);
        start = end + 1;
    }
    return names;
}

}  // namespace vcl
