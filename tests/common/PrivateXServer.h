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
        // Nothing of it on the test's output: a test that crashes leaves no
        // server holding the pipe its runner reads to the end.
        std::freopen("/dev/null", "w", stdout);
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

// Starts openbox on the display startXvfb set, with a configuration folder
// of its own (`configFolder`), and waits up to 30 s until it manages the
// screen (the root window names its check window). Returns its pid, or -1
// when it is not installed or did not take over (said on stderr).
inline pid_t startOpenbox(const std::string& configFolder)
{
    const pid_t wm = fork();
    if (wm == 0) {
        setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
        std::freopen("/dev/null", "w", stderr);
        std::freopen("/dev/null", "w", stdout);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int look = 0; look < 300; ++look) {
        if (std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") == 0)
            return wm;
        int status = 0;
        if (waitpid(wm, &status, WNOHANG) == wm) {
            std::fprintf(stderr, "openbox did not start\n");
            return -1;
        }
        usleep(100 * 1000);
    }
    std::fprintf(stderr, "openbox did not take over the display within 30 seconds\n");
    stop(wm);
    return -1;
}

}  // namespace PrivateX
