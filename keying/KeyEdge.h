#pragma once

#include <cstdint>
#include <string>

// Key input as edges: a line of a straight key or a paddle going down or up,
// stamped with a monotonic time where the edge was seen. Times are
// microseconds of one steady clock; only their differences mean anything.
namespace Keying {

enum class KeyLine : std::uint8_t {
    Straight,  // the straight key (the dot line of a serial port)
    Dot,       // the dot paddle
    Dash,      // the dash paddle
};

struct KeyEdge {
    KeyLine line = KeyLine::Straight;
    bool down = false;
    std::int64_t time = 0;  // microseconds
};

// Where a source hands its edges. A source may call it on a thread of its own;
// the receiver says in its own header which thread it wants.
class KeyEdgeSink {
public:
    virtual ~KeyEdgeSink() = default;
    virtual void keyEdge(const KeyEdge& edge) = 0;
};

// Something that sees a key's lines and hands their edges to a sink, on a
// thread of its own (a serial port's input lines).
class KeyEdgeSource {
public:
    virtual ~KeyEdgeSource() = default;
    // Starts handing edges to sink; false, and why in reason, when it cannot.
    virtual bool start(KeyEdgeSink* sink, std::string& reason) = 0;
    // Returns at once, and no edge is handed over after it has.
    virtual void stop() = 0;
};

// The clock edges are stamped with.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t now() const = 0;  // microseconds
};

// std::chrono::steady_clock, the clock every real source stamps with.
class SteadyClock final : public MonotonicClock {
public:
    std::int64_t now() const override;
    static std::int64_t microseconds();
};

// Microseconds of one unit (a dot) at a speed in words per minute ("PARIS").
constexpr std::int64_t unitAt(int wpm)
{
    return 1200000 / (wpm > 0 ? wpm : 1);
}

}  // namespace Keying
