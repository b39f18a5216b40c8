#pragma once

#include <atomic>

// A flag that another thread raises to end a long read or preparation
// early. The work looks at it between steps and, once it is raised, leaves
// by throwing Cancelled; whoever started the work catches it.
class Cancellation {
public:
    struct Cancelled {};

    void cancel() { raised_.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return raised_.load(std::memory_order_relaxed); }
    void check() const
    {
        if (isCancelled())
            throw Cancelled{};
    }

    // For work that may run with no one to cancel it.
    static void check(const Cancellation* cancellation)
    {
        if (cancellation)
            cancellation->check();
    }

private:
    std::atomic<bool> raised_{false};
};
