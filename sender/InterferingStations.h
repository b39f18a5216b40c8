#pragma once

#include "sender/TCWSender.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class CharacterTable;
class RandomNumber;

// What sets one interfering station apart from the others.
struct InterferingStationSetting {
    // Hertz between the station and the lesson's pitch, on the side away
    // from the edge of the range: above a lesson under 700 Hz, else below.
    int pitchOffset = 0;
};

// The interfering stations, one row each. Their order is the order in which
// they are made, draw their texts, start, are closed and are mixed; a station
// more is a row more.
inline constexpr auto InterferingStationSettings = std::to_array<InterferingStationSetting>({
    {150},
    {100},
});
inline constexpr int InterferingStationCount = int(InterferingStationSettings.size());

// Where the interfering stations sit for a lesson: near its pitch, at a
// speed of their own.
struct QrmSetup {
    std::array<int, InterferingStationCount> pitches{};  // hertz, one per station in table order
    int Speed = 0;  // wpm, every station
};

// pitch: the lesson's pitch in hertz; characterWpm: its character speed.
QrmSetup QrmSetupFor(int pitch, int characterWpm);

// A short random text for a station: 1..8 characters, each the first display
// character of a random entry of the whole table (word space and user-defined
// entries included). Empty when the table is.
QString MakeQrmText(const CharacterTable& table, const RandomNumber& random);

// The session's interfering stations, one TCWSender per row of
// InterferingStationSettings. The owner connects each station's MorseSent
// and calls TextSent from it.
class InterferingStations {
public:
    // One station on the given device and boxes, with the form's
    // construction values: 44100 Hz, callback mode, S6, carrier pitch 575 Hz.
    static std::unique_ptr<TCWSender> Construct(TCWSender::Services services);

    // Every station, each on a device of its own made by the services.
    explicit InterferingStations(const TCWSender::Services& services);
    // Destroyed last to first, as members declared in table order would be.
    ~InterferingStations();
    InterferingStations(const InterferingStations&) = delete;
    InterferingStations& operator=(const InterferingStations&) = delete;

    int count() const { return int(senders_.size()); }
    TCWSender& station(int index) const { return *senders_[size_t(index)]; }

    // The owner's "Callback" setting, for every station from its next Open.
    void SetUseCallbacks(bool on);
    // The QRM set-up: pitches around the lesson's pitch, speed from the
    // character speed, then a new text each in table order (a closed sender
    // opens and starts).
    void Start(int pitch, int characterWpm, const CharacterTable& table, const RandomNumber& random);
    void Close();

    // A station's MorseSent: a new text while the session sends (phase 0),
    // otherwise the station idles until it is closed.
    static void TextSent(TCWSender& sender, int sessionPhase, const CharacterTable& table,
                         const RandomNumber& random);

private:
    std::vector<std::unique_ptr<TCWSender>> senders_;
};
