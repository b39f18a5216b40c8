#pragma once

// What a command-line run needs to know of its own process.
namespace ProcessInfo {

// The processor time the process has used so far, user and system, in seconds.
double cpuSeconds();

// Whether the standard error stream is a terminal (a console on Windows),
// where a person may be watching.
bool standardErrorIsTerminal();

// Large blocks (128 KiB and more) are taken from the system and given back
// when freed, however many threads allocate them: the C library would
// otherwise raise that size as such blocks are freed and keep them in a pool
// for each thread; and the threads share a few pools. (Only where the C
// library is glibc; elsewhere nothing.)
void giveLargeBlocksBack();

}  // namespace ProcessInfo
