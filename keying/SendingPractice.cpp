/*
 * Joins keyer, decoder and statistics into one path for a sender's edges. A straight key's edges
 * go directly to key(); paddle edges go to the keyer, whose output callback leads to the same
 * key(). From there each change reaches the output and the decoder, and collect() moves finished
 * intervals into the statistics.
 */
#include "keying/SendingPractice.h"

#include <algorithm>
#include <utility>

using Keying::KeyLine;

SendingPractice::SendingPractice(MorseCodebook codebook, Options options, KeyOutput keyed)
    : options_(options),
      output_(std::move(keyed)),
      decoder_(std::move(codebook), options.wpm),
      keyer_(options.mode, options.wpm, [this](bool down, std::int64_t time) { key(down, time); })
{
}

void SendingPractice::edge(const Keying::KeyEdge& edge)
{
    if (options_.input == Input::StraightKey) {
        if (edge.line == KeyLine::Dash)
            return;
        decoder_.poll(edge.time);
        key(edge.down, edge.time);
        return;
    }
    if (edge.line == KeyLine::Straight)
        return;
    advance(edge.time);
    keyer_.paddle(edge.line == KeyLine::Dot ? IambicKeyer::Element::Dot : IambicKeyer::Element::Dash,
                  edge.down, edge.time);
    collect();
}

void SendingPractice::key(bool down, std::int64_t time)
{
    // Only real changes pass, so a repeated state neither sounds again nor reaches the decoder.
    if (down == keyed_)
        return;
    keyed_ = down;
    if (output_)
        output_(down, time);
    if (down)
        decoder_.keyDown(time);
    else
        decoder_.keyUp(time);
    collect();
}

void SendingPractice::collect()
{
    // Marks of a character still being keyed stay in the decoder, so they are counted only once
    // their kind is settled.
    for (const KeyedInterval& interval : decoder_.takeIntervals())
        statistics_.add(interval);
}

// The keyer's changes and the decoder's deadlines in the order they fall.
void SendingPractice::advance(std::int64_t now)
{
    for (;;) {
        const std::int64_t change = keyer_.nextChange();
        const std::int64_t deadline = decoder_.nextDeadline();
        // On a tie the keyer goes first, so a key-down due at that moment ends the space before
        // the decoder is polled.
        if (change >= 0 && change <= now && (deadline < 0 || change <= deadline)) {
            keyer_.advance(change);
        } else if (deadline >= 0 && deadline <= now) {
            decoder_.poll(deadline);
            // An unchanged deadline means the poll ended nothing, and going round again would
            // never finish.
            if (decoder_.nextDeadline() == deadline)
                break;  // not reached after all (rounding): the poll at now decides
        } else {
            break;
        }
    }
    keyer_.advance(now);
    decoder_.poll(now);
    collect();
}

std::int64_t SendingPractice::nextWake() const
{
    const std::int64_t change = keyer_.nextChange();
    const std::int64_t deadline = decoder_.nextDeadline();
    // -1 means nothing is due and must not reach std::min, where it would beat a real time.
    if (change < 0)
        return deadline;
    if (deadline < 0)
        return change;
    return std::min(change, deadline);
}
