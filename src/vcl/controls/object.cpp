// SPDX-License-Identifier: MIT
#include "vcl/controls/object.h"

#include <exception>
#include <utility>

namespace vcl {
namespace {

// Keeps errors of event handlers from spreading: RunHandler catches whatever a handler throws and
// passes its text through Report to the one installed sink.
std::function<void(const std::string&)>& Sink()
{
    static std::function<void(const std::string&)> sink;
    return sink;
}

void Report(const std::string& message)
{
    if (Sink())
        Sink()(message);
}

}  // namespace

void SetHandlerErrorSink(std::function<void(const std::string& message)> sink)
{
    Sink() = std::move(sink);
}

void RunHandler(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        // The sink itself must not throw: RunHandler is noexcept, so an exception from here would
        // end the program.
        Report(error.what());
    } catch (...) {
        Report("An unknown error occurred.");
    }
}

}  // namespace vcl
