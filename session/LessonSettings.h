#pragma once

#include "session/SessionParameters.h"
#include "store/TrainerSettings.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The one map from what the trainer keeps (TrainerSettings) and what the main
// window's controls show to the lesson a session plays (SessionParameters):
// the controls' lists and ranges, the fallback of a stored item outside its
// list, and the tables that turn list items into speeds and delays. The
// window, the renderer and lesson files all take their parameters from here.
//
// When a value takes effect in the window:
// - the main window's controls (speeds, pitch, count, display delay, noise,
//   signal, fading, the effect boxes) and the copy area's Single Words Only:
//   at once, the window telling each change (controlChanged);
// - the setup dialog's learning order, favour recent, weak characters first,
//   word filter and maximum word length: when the dialog closes (setupClosed);
// - its session length: as its field changes, once the dialog has been made
//   (setSessionLength); until then the stored length is read when asked for;
// - its starting pause and number of words: read from the store when asked
//   for, so that the dialog's OK changes them at once;
// - speed dither size, straight key fist and Callback: read when the trainer
//   starts (load); the dialog's change of them takes effect at the next start.
class LessonSettings {
public:
    // The values a lesson is made of, as the controls and the setup dialog hold them.
    struct Values {
        // The main window's controls.
        int speedItem = TrainerSettings::SpeedDefault;  // character speed
        int delayItem = TrainerSettings::DelayDefault;  // effective speed
        int displayDelayItem = TrainerSettings::DisplayDelayDefault;
        int pitch = TrainerSettings::PitchDefault;  // hertz
        int characterCount = TrainerSettings::LettersDefault;
        int noiseItem = TrainerSettings::NoiseLevelDefault;
        int signalItem = TrainerSettings::SignalLevelDefault;
        bool qsb = false;
        int qsbModeItem = TrainerSettings::QsbModeDefault;
        int qsbTypeItem = TrainerSettings::QsbTypeDefault;
        bool chirp = false;
        bool straightKey = false;
        bool qrm = false;  // the interfering stations
        bool speedStep = false;  // speed dither
        bool pitchDither = false;
        bool weighting = false;  // variable weighting
        bool singleWordOnly = false;  // the copy area's "Single Words Only"
        // The setup dialog's choices taken when it closes.
        bool useMfjOrder = false;
        bool favourRecent = false;
        bool weakFirst = false;  // "Weak Characters First"
        quint32 wordFilter = TrainerSettings::WordFilterDefault;
        int maxWordLength = TrainerSettings::MaxWordLengthDefault;  // as stored
        // The session length, in the range of the dialog's field.
        int sessionMinutes = TrainerSettings::SessionDefault;
        // Up to the dialog's 60: a stored value beyond it counts as 60.
        int pause = TrainerSettings::PauseDefault;  // seconds before random groups
        int commonWordsSize = TrainerSettings::CommonWordsSizeDefault;  // as stored
        // Read when the trainer starts.
        int speedDitherSize = TrainerSettings::SpeedDitherSizeDefault;  // as stored
        int straightKeyFist = TrainerSettings::StraightKeyFistDefault;  // as stored
        bool useCallbacks = false;  // "Callback" not 0
    };

    // A stored item outside its list of count items falls back to the default.
    static int itemOrDefault(int item, int count, int defaultItem);
    // Words per minute of a character-speed item: 15 + 5 * item (no item: the first).
    static int characterWpm(int speedItem);
    // Thousandths of the character speed an effective-speed item sends at:
    // 1000 - 125 * item, full speed to 1/8 (no item: full speed).
    static int effectiveThousandths(int delayItem);
    // Characters the copy display lags behind the sound, of a display-delay
    // item: "Hide" -1, then 0 to 10, then 20 (no item: 0).
    static int displayDelay(int displayDelayItem);
    // The items of the speeds a lesson file gives; -1 when the lists offer none.
    static int speedItemOf(int characterWpm);
    static int delayItemOf(int effectiveThousandths);

    // Every value read from the store as the window's controls take it: an
    // item outside its list falls back to the default, and the pitch, the
    // count and the session length are brought into their controls' ranges.
    static Values fromStore(const TrainerSettings& settings);
    // The parameters a session plays by. The one place they are made.
    static SessionParameters parametersOf(const Values& values);

    // The trainer's lesson, over its store (which must outlive it).
    explicit LessonSettings(TrainerSettings& settings);

    // Every value from the store (fromStore), at the trainer's creation.
    void load();

    // A control of the main window, by what it sets.
    enum class Control {
        CharacterSpeed,  // item
        EffectiveSpeed,  // item
        DisplayDelay,  // item
        Pitch,  // hertz
        CharacterCount,
        Noise,  // item
        Signal,  // item
        Fading,  // box: 0 or 1
        FadingSpeed,  // item
        FadingType,  // item
        Chirp,  // box
        StraightKey,  // box
        InterferingStations,  // box
        SpeedDither,  // box
        PitchDither,  // box
        VariableWeighting,  // box
        SingleWordOnly,  // menu item: 0 or 1
    };
    // The control's new value, taking effect at once.
    void controlChanged(Control control, int value);

    // What the setup dialog holds as it closes.
    struct SetupChoices {
        bool useMfjOrder = false;
        bool favourRecent = false;
        bool weakFirst = false;
        quint32 wordFilter = TrainerSettings::WordFilterDefault;
        int maxWordLength = TrainerSettings::MaxWordLengthDefault;
    };
    void setupClosed(const SetupChoices& choices);
    // The setup dialog's session-length field, from its making on.
    void setSessionLength(int minutes);

    // The lesson as it stands now; the values read from the store when asked
    // for are read now.
    Values values() const;
    SessionParameters parameters() const;
    int characterWpm() const { return characterWpm(values_.speedItem); }
    int effectiveThousandths() const { return effectiveThousandths(values_.delayItem); }
    int displayDelay() const { return displayDelay(values_.displayDelayItem); }
    // The countdown a random-group session starts with, in seconds: the
    // stored pause up to the dialog's 60 (a stored value beyond it would make
    // a countdown that never ends). Zero or less starts at once.
    int countdownSeconds() const;

private:
    int sessionMinutes() const;

    TrainerSettings& settings_;
    Values values_;
    std::optional<int> sessionLength_;  // the dialog's field, once it is made
};
