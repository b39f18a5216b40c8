#pragma once

#include "sender/TCWSender.h"

#include <memory>

class CharacterTable;
class RandomNumber;

// The main window's two interfering stations, as plain steps it calls from
// its handlers. The window owns the senders and connects their MorseSent.
class TQrmStations {
public:
    // A station on the given device and boxes, with the form's construction
    // values: 44100 Hz, callback mode, S6, carrier pitch 575 Hz. The window
    // then applies its "Callback" setting.
    static std::unique_ptr<TCWSender> Construct(TCWSender::Services services);
    // The QRM set-up: pitches around the lesson's pitch, speed from the
    // character speed, a new text each (a closed sender opens and starts).
    static void Start(TCWSender& sender1, TCWSender& sender2, int pitch, int characterWpm,
                      const CharacterTable& table, const RandomNumber& random);
    // A station's MorseSent: a new text while the session sends (phase 0),
    // otherwise the station idles until it is closed.
    static void TextSent(TCWSender& sender, int sessionPhase, const CharacterTable& table,
                         const RandomNumber& random);
    static void Close(TCWSender& sender1, TCWSender& sender2);
};
