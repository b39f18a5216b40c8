#pragma once

#include "keying/FistStatistics.h"
#include "keying/IambicKeyer.h"
#include "keying/KeyEdge.h"
#include "keying/MorseDecoder.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// One sending practice: key edges in, the key as keyed out (to the sidetone
// and the rig), the text decoded and the fist measured. A straight key is
// taken as keyed; a paddle goes through the iambic keyer. In straight-key use
// the dot line keys too (a serial port's CTS serves both), the dash line is
// ignored; with a paddle the straight-key line is.
//
// Plain arithmetic on the edges' times; the owner calls advance() at
// nextWake() (the keyer's next element, the decoder's next character end).
class SendingPractice {
public:
    enum class Input { StraightKey, Paddle };
    struct Options {
        Input input = Input::StraightKey;
        IambicKeyer::Mode mode = IambicKeyer::Mode::B;
        int wpm = 15;  // the keyer's speed; the decoder's first guess
    };
    using KeyOutput = IambicKeyer::KeyOutput;

    // A practice that ended with something keyed, as it is kept.
    struct Summary {
        QString text;
        FistStatistics fist;
        QString input;  // "Straight key", "Paddle, mode A" or "Paddle, mode B"
        QDateTime startedAt;
        int seconds = 0;  // first edge to last
    };

    SendingPractice(MorseCodebook codebook, Options options, KeyOutput keyed = {});
    SendingPractice(const SendingPractice&) = delete;  // the keyer calls back into it
    SendingPractice& operator=(const SendingPractice&) = delete;

    void edge(const Keying::KeyEdge& edge);  // in time order
    void advance(std::int64_t now);
    std::int64_t nextWake() const;  // -1 when nothing is due without an edge

    // Decoded since the last take; the whole text so far.
    QString takeText() { return decoder_.takeText(); }
    const QString& text() const { return decoder_.text(); }
    QString pendingCode() const { return decoder_.pendingCode(); }
    const FistStatistics& statistics() const { return statistics_; }
    const Options& options() const { return options_; }
    bool keyed() const { return keyed_; }
    double decoderWpm() const { return decoder_.wpm(); }

private:
    void key(bool down, std::int64_t time);
    void collect();

    Options options_;
    KeyOutput output_;
    MorseDecoder decoder_;
    IambicKeyer keyer_;
    FistStatistics statistics_;
    bool keyed_ = false;
};
