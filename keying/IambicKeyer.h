#pragma once

#include <cstdint>
#include <functional>

// An iambic keyer: two paddle lines in, one keyed line out, at a set speed.
// Every element is its tone and one unit of space; a paddle held repeats its
// element, both held (a squeeze) alternate them. A press of either paddle
// while an element or its space runs is remembered (dot and dash memory) and
// sent next. Mode B also sends one more element, the opposite one, after a
// squeeze is let go: the opposite paddle down when an element starts commits
// that element. Mode A sends only what is held or remembered.
//
// Plain arithmetic on given times (microseconds), no clock of its own: the
// caller passes edges in time order and calls advance() when nextChange() has
// come.
class IambicKeyer {
public:
    enum class Mode { A, B };
    enum class Element { Dot, Dash };

    // Key down at `time` (true) or up (false), at the exact times of the elements.
    using KeyOutput = std::function<void(bool down, std::int64_t time)>;

    IambicKeyer(Mode mode, int wpm, KeyOutput output);

    void setMode(Mode mode) { mode_ = mode; }
    void setSpeed(int wpm);  // from the next element on
    Mode mode() const { return mode_; }
    std::int64_t unit() const { return unit_; }

    // A paddle edge; runs the keyer up to `time` first.
    void paddle(Element which, bool down, std::int64_t time);
    // Runs the keyer up to `time`: the key changes due by then are sent.
    void advance(std::int64_t time);
    // When the key changes next without a new edge; -1 while idle.
    std::int64_t nextChange() const;
    bool keyed() const { return keyed_; }
    bool idle() const { return !sending_; }

private:
    void start(Element element, std::int64_t time);
    bool wanted(Element element) const;
    static int index(Element element) { return element == Element::Dot ? 0 : 1; }
    static Element opposite(Element element) { return element == Element::Dot ? Element::Dash : Element::Dot; }

    Mode mode_;
    std::int64_t unit_;
    KeyOutput output_;
    bool down_[2] = {false, false};
    bool memory_[2] = {false, false};
    bool committed_[2] = {false, false};  // mode B: the opposite paddle was down at the start
    bool sending_ = false;
    bool keyed_ = false;
    Element current_ = Element::Dot;
    std::int64_t toneEnd_ = 0;
    std::int64_t elementEnd_ = 0;  // tone and its one unit of space
};
