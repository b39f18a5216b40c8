#pragma once

#include "keying/KeyEdge.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

// A key on a serial port's input lines: CTS is the dot paddle (or the
// straight key), DSR the dash paddle. A thread of its own waits for either
// line to change (TIOCMIWAIT on Linux, WaitCommEvent with EV_CTS | EV_DSR on
// Windows), reads the lines at once and hands each change to the sink,
// stamped with the steady clock as the wait returned. stop() ends the wait at
// once (a signal to the thread on Linux, a cancelled wait on Windows).
class SerialKeyInput final : public Keying::KeyEdgeSource {
public:
    // The port stays the opener's and must stay open until stop() returns.
    explicit SerialKeyInput(std::intptr_t handle);
    ~SerialKeyInput() override;
    SerialKeyInput(const SerialKeyInput&) = delete;
    SerialKeyInput& operator=(const SerialKeyInput&) = delete;

    // Refused when the lines cannot be read: no port, or a device without
    // modem lines (a pseudo-terminal has none).
    bool start(Keying::KeyEdgeSink* sink, std::string& reason) override;
    void stop() override;
    bool running() const { return thread_.joinable(); }

    // The lines as they stand; false, and why, when they cannot be read.
    static bool readLines(std::intptr_t handle, bool& cts, bool& dsr, std::string& reason);

private:
    void run(bool cts, bool dsr);

    std::intptr_t handle_;
    Keying::KeyEdgeSink* sink_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> finished_{false};
};
