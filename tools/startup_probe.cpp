// SPDX-License-Identifier: MIT
// Times a program from its start until its first window is mapped, watching
// for the X server's MapNotify rather than polling, and reports the program's
// peak resident memory:
//   startup_probe <program> [arguments...]
// prints "map_ms=<milliseconds> cpu_ms=<milliseconds> peak_rss_kb=<kilobytes>":
// the time to the map, the processor time the program's threads alive at the
// map had used by then (a thread that has ended is not counted), and the
// peak memory. The program is ended 300 ms after its window appears, so
// its first paint is counted in the memory too.
// A program that ends without showing a window, or shows none within 30 s,
// fails the probe.
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool IsTopLevelMap(const xcb_generic_event_t* event)
{
    return (event->response_type & 0x7F) == XCB_MAP_NOTIFY
        && !reinterpret_cast<const xcb_map_notify_event_t*>(event)->override_redirect;
}

// Milliseconds from `start` to the first top-level window mapped, or -1 when
// the child ends first or the time runs out.
double WaitForMap(xcb_connection_t* connection, pid_t child, Clock::time_point start)
{
    pollfd watched { xcb_get_file_descriptor(connection), POLLIN, 0 };
    while (Clock::now() - start < std::chrono::seconds(30)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = IsTopLevelMap(event);
            std::free(event);
            if (mapped)
                return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        if (xcb_connection_has_error(connection) || waitpid(child, nullptr, WNOHANG) == child)
            return -1;
        poll(&watched, 1, 50);
    }
    return -1;
}

// Processor time used so far by every thread of a process, in milliseconds
// (the scheduler's own account, in nanoseconds).
double ProcessorMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (!folder)
        return -1;
    double total = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        if (FILE* stat = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
            unsigned long long ns = 0;
            if (std::fscanf(stat, "%llu", &ns) == 1)
                total += ns / 1e6;
            std::fclose(stat);
        }
    }
    closedir(folder);
    return total;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe <program> [arguments...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: cannot reach the display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const double mapMs = WaitForMap(connection, child, start);
    const double cpuMs = mapMs >= 0 ? ProcessorMs(child) : -1;
    if (mapMs >= 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(connection);
    if (mapMs < 0) {
        std::fprintf(stderr, "startup_probe: %s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("map_ms=%.2f cpu_ms=%.2f peak_rss_kb=%ld\n", mapMs, cpuMs, usage.ru_maxrss);
    return 0;
}
