/*
 * Asks the system for facts about the running process, each query having a Windows and a POSIX
 * body, and tunes the allocator where glibc is used.
 */
#include "platform/ProcessInfo.h"

#include <cstdint>
#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace ProcessInfo {

#ifdef _WIN32

double cpuSeconds()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    // In units of 100 ns.
    auto seconds = [](const FILETIME& t) {
        // The high half is widened to 64 bits before the shift, which would otherwise overflow 32;
        // 25,000,000 units give 2.5 s.
        return double((std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(user) + seconds(kernel);
}

bool standardErrorIsTerminal()
{
    return ::_isatty(::_fileno(stderr)) != 0;
}

#else

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool standardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) != 0;
}

#endif

void giveLargeBlocksBack()
{
#ifdef __GLIBC__
    // Setting the threshold at all is what turns off glibc's own raising of it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // A few pools for all the threads, not eight for each core.
    mallopt(M_ARENA_MAX, 4);
#endif
}

}  // namespace ProcessInfo
