#pragma once

class CommandLine;

// `dorvane-trainer --render OUT.wav`: one session of the main window, never
// shown, sent through an unpaced virtual device that captures it to OUT, with
// the copy text beside it. The settings are read, never written, and no
// running trainer is asked or disturbed.
class TLessonRenderer {
public:
    // The exit status: 0 written, 1 failed (said on stderr).
    static int Run(int& argc, char** argv, const CommandLine& commandLine);
};
