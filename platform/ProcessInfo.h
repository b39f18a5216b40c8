#pragma once

// What a command-line run needs to know of its own process.
namespace ProcessInfo {

// The processor time the process has used so far, user and system, in seconds.
double cpuSeconds();

// Whether the standard error stream is a terminal (a console on Windows),
// where a person may be watching.
bool standardErrorIsTerminal();

}  // namespace ProcessInfo
