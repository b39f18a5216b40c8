// Posts window messages to the trainer's main window, found by its caption,
// as another program does: 1034 starts a session, 1044 stops it.
//
// Usage: post_message [--wait SECONDS] MESSAGE|sleep=MS...
//   --wait  how long to look for the window (10 s by default)
// Each MESSAGE is a number, posted in turn; sleep=MS waits between them.
// Exits with 0 when every message was posted, 1 when no window has the
// caption, 2 for a wrong argument, 3 when a post failed.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const wchar_t* const Caption = L"Dorvane Method CW Trainer - Pardune";
    int waitSeconds = 10;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--wait") == 0) {
        waitSeconds = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: post_message [--wait SECONDS] MESSAGE|sleep=MS...\n");
        return 2;
    }
    HWND window = nullptr;
    for (int tries = 0; tries <= waitSeconds * 10 && !window; ++tries) {
        window = ::FindWindowW(nullptr, Caption);
        if (!window)
            ::Sleep(100);
    }
    if (!window) {
        std::fprintf(stderr, "post_message: no window is captioned \"%ls\"\n", Caption);
        return 1;
    }
    for (int i = first; i < argc; ++i) {
        if (std::strncmp(argv[i], "sleep=", 6) == 0) {
            ::Sleep(DWORD(std::atoi(argv[i] + 6)));
            continue;
        }
        char* end = nullptr;
        const unsigned long message = std::strtoul(argv[i], &end, 10);
        if (!end || *end || message == 0) {
            std::fprintf(stderr, "post_message: not a message number: %s\n", argv[i]);
            return 2;
        }
        if (!::PostMessageW(window, UINT(message), 0, 0)) {
            std::fprintf(stderr, "post_message: posting %lu failed (error %lu)\n", message, ::GetLastError());
            return 3;
        }
        std::printf("posted %lu\n", message);
        std::fflush(stdout);
    }
    return 0;
}
