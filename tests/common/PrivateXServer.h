// An X server of a test's own: Xvfb started on a free display, which it
// names through -displayfd, and the environment pointed at it so that Qt
// connects there whatever platform ctest set.
#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace PrivateX {

// Starts a program; its stderr goes to /dev/null unless it is handed a
// descriptor to keep.
inline pid_t spawn(const std::vector<std::string>& command, int keepFd = -1)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Ended with the test, also when the test itself crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::vector<char*> argv;
        for (const std::string& part : command)
            argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        if (keepFd < 0)
            std::freopen("/dev/null", "w", stderr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

inline void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Starts Xvfb and sets DISPLAY, QT_QPA_PLATFORM=xcb and the given audio
// backend. Returns the server's pid, or -1 (said on stderr) when it did not start.
inline pid_t startXvfb(const char* audio)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t xvfb = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                              "-nolisten", "tcp"},
                             fds[1]);
    close(fds[1]);
    std::string display;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        display += c;
    close(fds[0]);
    if (display.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        stop(xvfb);
        return -1;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DORVANE_AUDIO", audio, 1);
    unsetenv("WAYLAND_DISPLAY");
    return xvfb;
}

}  // namespace PrivateX
