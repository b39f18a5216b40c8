#pragma once

#include <QString>

class CommandLine;

// The window and everything only it needs (Qt Widgets, PortAudio, the serial
// port) live in the module libdorvane-window.so, which the program loads
// when it opens its window; a render, a client request, --help and
// --version run without it.
class WindowModule {
public:
    // Raised whenever this interface or a type it passes changes; a module
    // built for another value is refused.
    static constexpr int InterfaceVersion = 1;
    static constexpr const char* FileName = "libdorvane-window.so";
    static constexpr const char* EntryPoint = "dorvane_window_module";

    // Opens the window and runs it until it closes; the exit status. The
    // socket and the message on it are the program's as main() found them
    // (an empty socket path: remote control is off, for folderError).
    using RunFunction = int (*)(int& argc, char** argv, const CommandLine& commandLine, const QString& socketPath,
                                const QString& folderError);
    RunFunction run = nullptr;

    // The module beside the program (see PrivateModule); null with the
    // reason in *error when it is missing, cannot be loaded or was built for
    // another interface.
    static const WindowModule* load(QString* error);
};
