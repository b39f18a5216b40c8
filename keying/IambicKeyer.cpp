/*
 * Turns paddle edges into key changes stamped with the times the elements call for. paddle() first
 * runs the keyer up to the edge, then starts an element if idle or remembers the press. advance()
 * steps from tone end to element end, and start() sets both times for the next wanted element.
 */
#include "keying/IambicKeyer.h"

#include "keying/KeyEdge.h"

#include <utility>

IambicKeyer::IambicKeyer(Mode mode, int wpm, KeyOutput output)
    : mode_(mode), unit_(Keying::unitAt(wpm)), output_(std::move(output))
{
}

void IambicKeyer::setSpeed(int wpm)
{
    unit_ = Keying::unitAt(wpm);
}

void IambicKeyer::paddle(Element which, bool down, std::int64_t time)
{
    advance(time);
    const int i = index(which);
    const bool pressed = down && !down_[i];
    down_[i] = down;
    if (!pressed)
        return;
    if (sending_)
        memory_[i] = true;
    else
        start(which, time);
}

bool IambicKeyer::wanted(Element element) const
{
    const int i = index(element);
    return down_[i] || memory_[i] || committed_[i];
}

void IambicKeyer::advance(std::int64_t time)
{
    while (sending_) {
        if (keyed_) {
            if (toneEnd_ > time)
                return;
            keyed_ = false;
            if (output_)
                output_(false, toneEnd_);
        }
        if (elementEnd_ > time)
            return;
        // The opposite element first: that is what makes the keyer iambic.
        const Element other = opposite(current_);
        // The next element starts where the last one ended, not when the call came: with a unit of
        // 80000, a dot begun at 0 is followed at 160000 even if advance() runs at 170000.
        const std::int64_t at = elementEnd_;
        if (wanted(other))
            start(other, at);
        else if (wanted(current_))
            start(current_, at);
        else
            sending_ = false;
    }
}

void IambicKeyer::start(Element element, std::int64_t time)
{
    const int i = index(element);
    memory_[i] = false;
    // Commitments are made afresh at each start, so with both paddles up the committed element is
    // sent and commits nothing further.
    committed_[0] = committed_[1] = false;
    const Element other = opposite(element);
    if (mode_ == Mode::B && down_[index(other)])
        committed_[index(other)] = true;
    current_ = element;
    sending_ = true;
    keyed_ = true;
    toneEnd_ = time + (element == Element::Dot ? unit_ : 3 * unit_);
    elementEnd_ = toneEnd_ + unit_;
    if (output_)
        output_(true, time);
}

std::int64_t IambicKeyer::nextChange() const
{
    if (!sending_)
        return -1;
    return keyed_ ? toneEnd_ : elementEnd_;
}
