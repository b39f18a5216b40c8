#pragma once

class CommandLine;

// `dorvane-trainer --render OUT.wav`: one LessonSession set up from the stored
// settings as the window sets itself up, under a QCoreApplication (no window,
// no platform plugin), sent through an unpaced virtual device that captures it
// to OUT, with the copy text beside it. The settings are read, never written,
// and no running trainer is asked or disturbed.
class LessonRenderer {
public:
    // The exit status: 0 written, 1 failed (said on stderr).
    static int Run(int& argc, char** argv, const CommandLine& commandLine);
};
