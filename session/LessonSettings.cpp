/*
 * Reads the stored settings into one set of values, keeps that set current as the window's
 * controls and the setup dialog change, and derives from it the parameters a session plays by.
 * Data runs from the store through fromStore into values_, and from there through parametersOf to
 * the session; nothing here writes back to the store. load has to run before the getters reflect
 * stored choices. Session length, pause and number of words are looked up again on request, so
 * their copies in values_ can be out of date.
 */
#include "session/LessonSettings.h"

#include <algorithm>

namespace {

// The display-delay list: "Hide", 0 to 10 characters, 20.
constexpr int DisplayDelays[TrainerSettings::DisplayDelayItems] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20};

int storedSessionMinutes(const TrainerSettings& settings)
{
    return std::clamp(settings.session(), TrainerSettings::SessionMinimum, TrainerSettings::SessionMaximum);
}

// The starting pause up to the dialog's 60 seconds: a stored value beyond it
// counts as 60 for the countdown, the fading it turns and a render alike.
// Zero or less stays as it is: no countdown.
int storedPause(const TrainerSettings& settings)
{
    return qMin(settings.pause(), TrainerSettings::PauseMaximum);
}

}  // namespace

int LessonSettings::itemOrDefault(int item, int count, int defaultItem)
{
    // In a list of 13 items, 12 is kept, while 13 and -1 both give defaultItem.
    return item >= 0 && item < count ? item : defaultItem;
}

int LessonSettings::characterWpm(int speedItem)
{
    // Item 2 gives 25. There is no upper limit here, so the item must already be within its list.
    return 15 + 5 * qMax(0, speedItem);
}

int LessonSettings::effectiveThousandths(int delayItem)
{
    // Item 4 gives 500 and item 7 gives 125; item 8 would give 0, no speed at all, so the list
    // must stay shorter than that.
    return 1000 - 125 * qMax(0, delayItem);
}

int LessonSettings::displayDelay(int displayDelayItem)
{
    // Item 0 hides the text, item 11 gives 10 and item 12 gives 20. An item outside the table
    // shows the text without lag instead of hiding it.
    return displayDelayItem >= 0 && displayDelayItem < TrainerSettings::DisplayDelayItems
        ? DisplayDelays[displayDelayItem]
        : 0;
}

// Reverses characterWpm: 25 is 10 above the first speed and gives item 2, while 27 falls between
// two items and gives -1. The sign needs its own test, because -10 also divides by 5 without
// remainder.
int LessonSettings::speedItemOf(int characterWpm)
{
    const int steps = characterWpm - 15;
    if (steps < 0 || steps % 5 != 0 || steps / 5 >= TrainerSettings::SpeedItems)
        return -1;
    return steps / 5;
}

// Reverses effectiveThousandths: 500 gives item 4, while 600 leaves a remainder of 25 and gives
// -1.
int LessonSettings::delayItemOf(int effectiveThousandths)
{
    const int steps = 1000 - effectiveThousandths;
    if (steps < 0 || steps % 125 != 0 || steps / 125 >= TrainerSettings::DelayItems)
        return -1;
    return steps / 125;
}

// List items outside their range go to the default, whereas pitch, count and session length go to
// the nearest limit.
LessonSettings::Values LessonSettings::fromStore(const TrainerSettings& settings)
{
    using T = TrainerSettings;
    Values v;
    v.speedItem = itemOrDefault(settings.speed(), T::SpeedItems, T::SpeedDefault);
    v.delayItem = itemOrDefault(settings.delay(), T::DelayItems, T::DelayDefault);
    v.displayDelayItem = itemOrDefault(settings.displayDelay(), T::DisplayDelayItems, T::DisplayDelayDefault);
    v.pitch = std::clamp(settings.pitch(), T::PitchMinimum, T::PitchMaximum);
    v.characterCount = std::clamp(settings.letters(), T::LettersMinimum, T::LettersMaximum);
    v.noiseItem = itemOrDefault(settings.noiseLevel(), T::NoiseLevelItems, T::NoiseLevelDefault);
    v.signalItem = itemOrDefault(settings.signalLevel(), T::SignalLevelItems, T::SignalLevelDefault);
    v.qsb = settings.qsb();
    v.qsbModeItem = itemOrDefault(settings.qsbMode(), T::QsbModeItems, T::QsbModeDefault);
    v.qsbTypeItem = itemOrDefault(settings.qsbType(), T::QsbTypeItems, T::QsbTypeDefault);
    v.chirp = settings.chirp();
    v.straightKey = settings.straightKey();
    v.qrm = settings.qrm();
    v.speedStep = settings.speedStep();
    v.pitchDither = settings.pitchDither();
    v.weighting = settings.variableWeighting();
    v.singleWordOnly = settings.singleWordOnly();
    v.useMfjOrder = settings.useMfj();
    v.favourRecent = settings.favourRecent();
    v.weakFirst = settings.weakCharactersFirst();
    // This and the maximum word length are taken over unchecked, as are the number of words, the
    // dither size and the fist below; whoever uses them has to cope with any stored number.
    v.wordFilter = settings.wordFilter();
    v.maxWordLength = settings.maxWordLength();
    v.sessionMinutes = storedSessionMinutes(settings);
    v.pause = storedPause(settings);
    v.commonWordsSize = settings.commonWordsSize();
    v.speedDitherSize = settings.speedDitherSize();
    v.straightKeyFist = settings.straightKeyFist();
    v.useCallbacks = settings.callback() != 0;
    return v;
}

// Items 2 and 4 for the two speeds become 25 words per minute at 500 thousandths. The speed's item
// goes along as well, because the dither draw tests it. Display delay, character count, pause and
// the word choices are not part of the result and have to be taken from the values or the getters.
SessionParameters LessonSettings::parametersOf(const Values& values)
{
    SessionParameters p;
    p.characterWpm = characterWpm(values.speedItem);
    p.effectiveThousandths = effectiveThousandths(values.delayItem);
    p.speedItem = values.speedItem;
    p.pitch = values.pitch;
    p.noiseItem = values.noiseItem;
    p.signalItem = values.signalItem;
    p.qsb = values.qsb;
    p.qsbModeItem = values.qsbModeItem;
    p.qsbTypeItem = values.qsbTypeItem;
    p.straightKey = values.straightKey;
    p.speedStep = values.speedStep;
    p.pitchDither = values.pitchDither;
    p.weighting = values.weighting;
    p.qrm = values.qrm;
    p.speedDitherSize = values.speedDitherSize;
    p.straightKeyFist = values.straightKeyFist;
    p.favourRecent = values.favourRecent;
    p.weakFirst = values.weakFirst;
    p.sessionMinutes = values.sessionMinutes;
    p.singleWordOnly = values.singleWordOnly;
    return p;
}

// Only binds the store; values_ holds its built-in defaults until load is called.
LessonSettings::LessonSettings(TrainerSettings& settings) : settings_(settings) {}

void LessonSettings::load()
{
    values_ = fromStore(settings_);
    // Forgets the dialog's length, so that the stored one counts again.
    sessionLength_.reset();
}

// The value is kept as given, without the checks of fromStore, so the caller must pass one that
// the control can offer. A control added to the enum needs a case here, or its changes are lost.
void LessonSettings::controlChanged(Control control, int value)
{
    Values& v = values_;
    const bool on = value != 0;
    switch (control) {
    case Control::CharacterSpeed:
        v.speedItem = value;
        break;
    case Control::EffectiveSpeed:
        v.delayItem = value;
        break;
    case Control::DisplayDelay:
        v.displayDelayItem = value;
        break;
    case Control::Pitch:
        v.pitch = value;
        break;
    case Control::CharacterCount:
        v.characterCount = value;
        break;
    case Control::Noise:
        v.noiseItem = value;
        break;
    case Control::Signal:
        v.signalItem = value;
        break;
    case Control::Fading:
        v.qsb = on;
        break;
    case Control::FadingSpeed:
        v.qsbModeItem = value;
        break;
    case Control::FadingType:
        v.qsbTypeItem = value;
        break;
    case Control::Chirp:
        v.chirp = on;
        break;
    case Control::StraightKey:
        v.straightKey = on;
        break;
    case Control::InterferingStations:
        v.qrm = on;
        break;
    case Control::SpeedDither:
        v.speedStep = on;
        break;
    case Control::PitchDither:
        v.pitchDither = on;
        break;
    case Control::VariableWeighting:
        v.weighting = on;
        break;
    case Control::SingleWordOnly:
        v.singleWordOnly = on;
        break;
    }
}

// Replaces all five values together, so the caller has to fill in each field: one left at its
// default overwrites the current choice.
void LessonSettings::setupClosed(const SetupChoices& choices)
{
    values_.useMfjOrder = choices.useMfjOrder;
    values_.favourRecent = choices.favourRecent;
    values_.weakFirst = choices.weakFirst;
    values_.wordFilter = choices.wordFilter;
    values_.maxWordLength = choices.maxWordLength;
}

void LessonSettings::setSessionLength(int minutes)
{
    // Kept apart from values_, where it would look the same as a length read by load. Once set, it
    // hides the stored length until the next load.
    sessionLength_ = minutes;
}

int LessonSettings::sessionMinutes() const
{
    // Only the stored length is brought into range; the dialog's is returned as it was set.
    return sessionLength_ ? *sessionLength_ : storedSessionMinutes(settings_);
}

// Works on a copy, so values_ keeps what load and the controls put there. Dither size, fist and
// callback choice are not refreshed and stay as load found them.
LessonSettings::Values LessonSettings::values() const
{
    Values v = values_;
    v.sessionMinutes = sessionMinutes();
    v.pause = storedPause(settings_);
    v.commonWordsSize = settings_.commonWordsSize();
    return v;
}

SessionParameters LessonSettings::parameters() const
{
    Values v = values_;
    // Session length is the only refreshed value needed here, since parametersOf reads neither the
    // pause nor the number of words.
    v.sessionMinutes = sessionMinutes();
    return parametersOf(v);
}

int LessonSettings::countdownSeconds() const
{
    // Read from the store and not from values_.pause, which may be older; it agrees with the pause
    // that values() gives.
    return storedPause(settings_);
}
