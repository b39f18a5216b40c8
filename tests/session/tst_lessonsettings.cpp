// Stored values and control changes turned into the parameters a session
// plays by: the lists' fallbacks, the ranges, the speed and delay tables, and
// when each value takes effect.
#include "session/LessonSettings.h"
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QSettings>
#include <QtTest>

#include <functional>

namespace {

using Expect = std::function<void(SessionParameters&)>;

// Flattens the parameters into one string, so a single QCOMPARE covers all of them and a failure
// prints both sets in full. A field that is not listed here goes unchecked by the tests that
// compare through this function.
QString describe(const SessionParameters& p)
{
    // Each arg() call fills the lowest numbered marker still left, so the order of the calls below
    // has to follow the numbers: the seventh to ninth calls give the fading switch, its mode and
    // its type.
    return QStringLiteral("wpm %1 thousandths %2 speed item %3 pitch %4 noise %5 signal %6 qsb %7/%8/%9 "
                          "straight key %10 speed step %11 pitch dither %12 weighting %13 qrm %14 "
                          "dither size %15 fist %16 recent %17 weak %18 minutes %19 single word %20")
        .arg(p.characterWpm).arg(p.effectiveThousandths).arg(p.speedItem).arg(p.pitch).arg(p.noiseItem)
        .arg(p.signalItem).arg(p.qsb).arg(p.qsbModeItem).arg(p.qsbTypeItem).arg(p.straightKey).arg(p.speedStep)
        .arg(p.pitchDither).arg(p.weighting).arg(p.qrm).arg(p.speedDitherSize).arg(p.straightKeyFist)
        .arg(p.favourRecent).arg(p.weakFirst).arg(p.sessionMinutes).arg(p.singleWordOnly);
}

// Leaves the store empty, so that reading any key gives its first-run default.
void clearStore()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Pardune Software", "Dorvane Morse Trainer");
    settings.clear();
    // Writes the removal out now instead of at some later time, so the objects a test creates next
    // do not find old entries.
    settings.sync();
}

// Writes the raw number under its key without going through the setters of TrainerSettings, which
// lets a test store values that lie outside a list or range.
void store(const QString& name, int value)
{
    IniFile ini;
    ini.WriteInteger("Setup", name, value);
    ini.Flush();
}

}  // namespace

// QTest keeps table cells as QVariant, so the function type has to be registered before it can be
// a column or be fetched. The macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Expect)

class LessonSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before every test function and again before every data row, so a value
    // stored by one row cannot reach the next.
    void init() { clearStore(); }

    void storedValuesToParameters_data();
    void storedValuesToParameters();
    void displayDelayItems_data();
    void displayDelayItems();
    void speedTablesRoundTrip();
    void lessonFileSpeedsOffTheLists_data();
    void lessonFileSpeedsOffTheLists();
    void otherStoredValues();
    void controlsTakeEffectAtOnce();
    void setupValuesTakeEffectWhenTheDialogCloses();
    void sessionLengthFollowsTheStoreUntilTheDialogIsMade();
    void countdownKeptToTheDialogsRange_data();
    void countdownKeptToTheDialogsRange();
    void pauseBeyondTheDialogKeptToItsTop_data();
    void pauseBeyondTheDialogKeptToItsTop();
};

// One stored value each; every other parameter keeps its first-run default.
void LessonSettingsTest::storedValuesToParameters_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    // The third column is a function that edits a default SessionParameters. A row thus states
    // only what differs, and an empty body means that the stored value was dropped in favour of
    // the default.
    QTest::addColumn<Expect>("expect");
    // Taking the last argument as Expect turns each lambda into the exact type of the column; a
    // bare lambda has a type of its own and would not match it.
    auto row = [](const char* name, const char* key, int value, Expect expect) {
        QTest::newRow(name) << QString::fromLatin1(key) << value << expect;
    };
    row("nothing stored", "Unused", 0, [](SessionParameters&) {});
    // The speed is stored as a list item, and the speed in words per minute is 15 + 5 * item: item
    // 0 gives 15, item 13 gives 80.
    row("slowest speed", "Speed", 0, [](SessionParameters& p) { p.speedItem = 0; p.characterWpm = 15; });
    row("fastest speed", "Speed", 13, [](SessionParameters& p) { p.speedItem = 13; p.characterWpm = 80; });
    // Item 14 is one past the end. A bad list item falls back to the default item and is not moved
    // to the nearest end, as the pitch is further down.
    row("speed above the list", "Speed", 14, [](SessionParameters&) {});
    row("speed negative", "Speed", -1, [](SessionParameters&) {});
    // The effective speed drops by an eighth of the full 1000 with each item: item 3 gives 1000 -
    // 3 * 125 = 625, item 7 gives 125.
    row("effective 5/8", "Delay", 3, [](SessionParameters& p) { p.effectiveThousandths = 625; });
    row("effective 1/8", "Delay", 7, [](SessionParameters& p) { p.effectiveThousandths = 125; });
    row("effective above the list", "Delay", 8, [](SessionParameters&) {});
    row("effective negative", "Delay", -1, [](SessionParameters&) {});
    row("pitch in range", "Pitch", 600, [](SessionParameters& p) { p.pitch = 600; });
    // The pitch is a plain number and not a list item, so a value out of range moves to the nearer
    // end: 12 becomes 350 and 2000 becomes 1500.
    row("pitch below range", "Pitch", 12, [](SessionParameters& p) { p.pitch = 350; });
    row("pitch above range", "Pitch", 2000, [](SessionParameters& p) { p.pitch = 1500; });
    row("noise S9", "Noise Level", 4, [](SessionParameters& p) { p.noiseItem = 4; });
    row("noise far off", "Noise Level", 1000, [](SessionParameters&) {});
    row("signal S1", "Signal Level", 0, [](SessionParameters& p) { p.signalItem = 0; });
    row("signal above the list", "Signal Level", 8, [](SessionParameters&) {});
    row("fading slow", "QSB Mode", 1, [](SessionParameters& p) { p.qsbModeItem = 1; });
    row("fading mode above the list", "QSB Mode", 2, [](SessionParameters&) {});
    row("fading deep", "QSB Type", 1, [](SessionParameters& p) { p.qsbTypeItem = 1; });
    row("fading type negative", "QSB Type", -1, [](SessionParameters&) {});
    row("fading", "QSB", 1, [](SessionParameters& p) { p.qsb = true; });
    row("straight key", "Straight Key", 1, [](SessionParameters& p) { p.straightKey = true; });
    row("speed dither", "Speed Step", 1, [](SessionParameters& p) { p.speedStep = true; });
    row("pitch dither", "Pitch Dither", 1, [](SessionParameters& p) { p.pitchDither = true; });
    row("variable weighting", "Variable Weighting", 1, [](SessionParameters& p) { p.weighting = true; });
    row("interfering stations", "QRM", 1, [](SessionParameters& p) { p.qrm = true; });
    row("favour recent", "Favour Recent", 1, [](SessionParameters& p) { p.favourRecent = true; });
    row("weak characters first", "Weak Characters First", 1, [](SessionParameters& p) { p.weakFirst = true; });
    row("single words only", "Single Word Only", 1, [](SessionParameters& p) { p.singleWordOnly = true; });
    // The session reads these two as it finds them.
    row("dither size as stored", "Speed Dither Size", 2, [](SessionParameters& p) { p.speedDitherSize = 2; });
    row("fist as stored", "Straight Key Fist", 3, [](SessionParameters& p) { p.straightKeyFist = 3; });
    // Minutes are limited like the pitch, here to 1 through 60. A stored 0 becomes 1 and so cannot
    // give a session of no length.
    row("session in range", "Session", 7, [](SessionParameters& p) { p.sessionMinutes = 7; });
    row("session above range", "Session", 75, [](SessionParameters& p) { p.sessionMinutes = 60; });
    row("session below range", "Session", 0, [](SessionParameters& p) { p.sessionMinutes = 1; });
}

// Checks two routes from the same store: the static one, fromStore() followed by parametersOf(),
// and the object's own, load() followed by parameters(). A fallback changed in only one of them
// fails here.
void LessonSettingsTest::storedValuesToParameters()
{
    QFETCH(QString, key);
    QFETCH(int, value);
    QFETCH(Expect, expect);
    store(key, value);
    // The expectation starts from a default-constructed SessionParameters, so the row with nothing
    // stored also requires the defaults of that struct to equal the store's first-run defaults.
    SessionParameters expected;
    expect(expected);
    TrainerSettings settings;
    QCOMPARE(describe(LessonSettings::parametersOf(LessonSettings::fromStore(settings))), describe(expected));
    // The window's lesson makes the same from the same store.
    LessonSettings lesson(settings);
    lesson.load();
    QCOMPARE(describe(lesson.parameters()), describe(expected));
}

// Item 0 stands for hiding and gives -1. From item 1 the delay is one less than the item, so item
// 2 gives 1 and item 11 gives 10, but the last item, 12, jumps to 20.
void LessonSettingsTest::displayDelayItems_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("delay");
    QTest::newRow("hide") << 0 << 0 << -1;
    QTest::newRow("no delay") << 1 << 1 << 0;
    QTest::newRow("one character") << 2 << 2 << 1;
    QTest::newRow("ten characters") << 11 << 11 << 10;
    QTest::newRow("twenty characters") << 12 << 12 << 20;
    // Values off the list fall back to item 1, no delay, and not to item 0, which would hide the
    // copy.
    QTest::newRow("above the list") << 13 << 1 << 0;
    QTest::newRow("negative") << -5 << 1 << 0;
}

// Checks the two halves separately: fromStore() settles which item counts, and displayDelay()
// turns that item into characters. The last check passes -1 straight to displayDelay(), a value
// that fromStore() replaces before it gets that far.
void LessonSettingsTest::displayDelayItems()
{
    QFETCH(int, stored);
    QFETCH(int, item);
    QFETCH(int, delay);
    store("Display Delay", stored);
    TrainerSettings settings;
    const LessonSettings::Values values = LessonSettings::fromStore(settings);
    QCOMPARE(values.displayDelayItem, item);
    QCOMPARE(LessonSettings::displayDelay(values.displayDelayItem), delay);
    // No item chosen in the list: the copy keeps pace with the sound.
    QCOMPARE(LessonSettings::displayDelay(-1), 0);
}

// Every item of both speed lists stands for one speed a lesson file can name, and back.
void LessonSettingsTest::speedTablesRoundTrip()
{
    // The round trip in the loop would hold for any table without repeated speeds. Collecting the
    // speeds and comparing them with a literal list pins the numbers themselves, and a failure
    // shows the whole table.
    QStringList wpm;
    for (int item = 0; item < TrainerSettings::SpeedItems; ++item) {
        wpm << QString::number(LessonSettings::characterWpm(item));
        QCOMPARE(LessonSettings::speedItemOf(LessonSettings::characterWpm(item)), item);
    }
    // Traced for one item: item 4 gives 35, and speedItemOf(35) gives 4 again.
    QCOMPARE(wpm.join(' '), QString("15 20 25 30 35 40 45 50 55 60 65 70 75 80"));
    QStringList thousandths;
    for (int item = 0; item < TrainerSettings::DelayItems; ++item) {
        thousandths << QString::number(LessonSettings::effectiveThousandths(item));
        QCOMPARE(LessonSettings::delayItemOf(LessonSettings::effectiveThousandths(item)), item);
    }
    // Item 0 is the full character speed, 1000 thousandths, and each further item takes off 125.
    QCOMPARE(thousandths.join(' '), QString("1000 875 750 625 500 375 250 125"));
    // A list with nothing chosen reads as its first item.
    QCOMPARE(LessonSettings::characterWpm(-1), 15);
    QCOMPARE(LessonSettings::effectiveThousandths(-1), 1000);
}

// Each row has one value that is off its list and one that is on it: 25 is speed item 2 and 1000
// is delay item 0. The two lookups are therefore seen to be independent.
void LessonSettingsTest::lessonFileSpeedsOffTheLists_data()
{
    QTest::addColumn<int>("wpm");
    QTest::addColumn<int>("thousandths");
    // 17 lies between items 0 and 1 (15 and 20) and is not rounded to either.
    QTest::newRow("between two speeds") << 17 << 1000;
    QTest::newRow("below the slowest") << 10 << 1000;
    QTest::newRow("above the fastest") << 85 << 1000;
    QTest::newRow("between two fractions") << 25 << 700;
    QTest::newRow("none of the speed") << 25 << 0;
    QTest::newRow("above full speed") << 25 << 1125;
}

// The lookup back from a speed to its item needs an exact match and answers -1 otherwise, so a
// caller has to test for -1 before using the result as an item.
void LessonSettingsTest::lessonFileSpeedsOffTheLists()
{
    QFETCH(int, wpm);
    QFETCH(int, thousandths);
    // The expectation is worked out for the rows above, where 25 is the only listed speed. A new
    // row with another one, such as 30, would need its own item here.
    const bool wpmOnList = wpm == 25;
    QCOMPARE(LessonSettings::speedItemOf(wpm), wpmOnList ? 2 : -1);
    QCOMPARE(LessonSettings::delayItemOf(thousandths), thousandths == 1000 ? 0 : -1);
}

// Covers the values that describe() does not print. The first block reads an empty store for the
// defaults; the rest stores a value for each key and reads again.
void LessonSettingsTest::otherStoredValues()
{
    {
        TrainerSettings settings;
        const LessonSettings::Values values = LessonSettings::fromStore(settings);
        QCOMPARE(values.characterCount, 2);
        QCOMPARE(values.displayDelayItem, 1);
        QCOMPARE(values.pause, 1);
        QVERIFY(!values.useCallbacks);
        QVERIFY(!values.useMfjOrder);
        QVERIFY(!values.chirp);
        // The default has the lowest 26 bits set. The 5 stored further down, bits 0 and 2, must
        // come back unchanged.
        QCOMPARE(values.wordFilter, quint32(0x3FFFFFF));
        QCOMPARE(values.maxWordLength, 20);
        QCOMPARE(values.commonWordsSize, 0);
    }
    // The character count is limited to 2 through 64, so 99 counts as 64 and the 0 stored at the
    // end as 2.
    store("Letters", 99);
    store("Callback", 2);  // any number but 0 is on
    store("Use MFJ", 1);
    store("Chirp", 1);
    store("Pause", 75);  // beyond the dialog's 60: counts as 60
    store("Word Filter", 5);
    store("Max Word Length", 7);
    store("Common Words Size", 2);
    TrainerSettings settings;
    const LessonSettings::Values values = LessonSettings::fromStore(settings);
    QCOMPARE(values.characterCount, 64);
    QVERIFY(values.useCallbacks);
    QVERIFY(values.useMfjOrder);
    QVERIFY(values.chirp);
    QCOMPARE(values.pause, 60);
    QCOMPARE(values.wordFilter, quint32(5));
    QCOMPARE(values.maxWordLength, 7);
    QCOMPARE(values.commonWordsSize, 2);
    // The same settings object is used again after this write, so it has to look the value up in
    // the store when asked and not keep the one it read before.
    store("Letters", 0);
    QCOMPARE(LessonSettings::fromStore(settings).characterCount, 2);
}

// Shows that controlChanged() alters the lesson's own copy and that the next parameters() call
// already has the change. List controls pass their item, the pitch passes its number, and switches
// pass 0 or 1.
void LessonSettingsTest::controlsTakeEffectAtOnce()
{
    TrainerSettings settings;
    LessonSettings lesson(settings);
    // The store is empty here, so load() gives the defaults, and the expectation below needs to
    // name only what the controls changed.
    lesson.load();
    using C = LessonSettings::Control;
    // Item 4 stands for 15 + 5 * 4 = 35 words per minute, item 2 of the effective speed for 750
    // thousandths, and item 12 of the display delay for 20 characters.
    lesson.controlChanged(C::CharacterSpeed, 4);
    lesson.controlChanged(C::EffectiveSpeed, 2);
    lesson.controlChanged(C::DisplayDelay, 12);
    lesson.controlChanged(C::Pitch, 640);
    lesson.controlChanged(C::CharacterCount, 9);
    lesson.controlChanged(C::Noise, 3);
    lesson.controlChanged(C::Signal, 5);
    lesson.controlChanged(C::Fading, 1);
    lesson.controlChanged(C::FadingSpeed, 1);
    lesson.controlChanged(C::FadingType, 1);
    lesson.controlChanged(C::Chirp, 1);
    lesson.controlChanged(C::StraightKey, 1);
    lesson.controlChanged(C::InterferingStations, 1);
    lesson.controlChanged(C::SpeedDither, 1);
    lesson.controlChanged(C::PitchDither, 1);
    lesson.controlChanged(C::VariableWeighting, 1);
    lesson.controlChanged(C::SingleWordOnly, 1);
    SessionParameters expected;
    expected.speedItem = 4;
    expected.characterWpm = 35;
    expected.effectiveThousandths = 750;
    expected.pitch = 640;
    expected.noiseItem = 3;
    expected.signalItem = 5;
    expected.qsb = expected.straightKey = expected.qrm = expected.speedStep = expected.pitchDither = true;
    expected.qsbModeItem = expected.qsbTypeItem = 1;
    expected.weighting = expected.singleWordOnly = true;
    QCOMPARE(describe(lesson.parameters()), describe(expected));
    QCOMPARE(lesson.characterWpm(), 35);
    QCOMPARE(lesson.effectiveThousandths(), 750);
    // The display delay, the character count and the chirp are not part of what describe() prints,
    // so they are checked on their own.
    QCOMPARE(lesson.displayDelay(), 20);
    QCOMPARE(lesson.values().characterCount, 9);
    QVERIFY(lesson.values().chirp);
    // Nothing of it is written to the store.
    QCOMPARE(settings.speed(), TrainerSettings::SpeedDefault);
    QCOMPARE(settings.pitch(), TrainerSettings::PitchDefault);
    lesson.controlChanged(C::Fading, 0);
    QVERIFY(!lesson.parameters().qsb);
}

// Separates three moments at which a stored value counts: the pause and the number of common words
// whenever they are asked for, the five setup choices at setupClosed(), and the dither size, the
// fist and the callbacks at the next load().
void LessonSettingsTest::setupValuesTakeEffectWhenTheDialogCloses()
{
    TrainerSettings settings;
    LessonSettings lesson(settings);
    lesson.load();
    // The dialog's OK writes the store; the lesson keeps what it copied.
    settings.setUseMfj(true);
    settings.setFavourRecent(true);
    settings.setWeakCharactersFirst(true);
    settings.setWordFilter(3);
    settings.setMaxWordLength(6);
    settings.setSpeedDitherSize(1);
    settings.setStraightKeyFist(1);
    settings.setCallback(true);
    settings.setPause(4);
    settings.setCommonWordsSize(3);
    // This is a copy taken at one moment, so it has to be fetched again after setupClosed() for
    // the new values to show.
    LessonSettings::Values values = lesson.values();
    QVERIFY(!values.useMfjOrder);
    QVERIFY(!values.favourRecent);
    QVERIFY(!lesson.parameters().weakFirst);
    // The pause and the number of words are read when asked for.
    QCOMPARE(values.pause, 4);
    QCOMPARE(values.commonWordsSize, 3);
    QCOMPARE(lesson.countdownSeconds(), 4);

    // The choices repeat what was just written to the store, as they would when the dialog closes
    // with OK.
    LessonSettings::SetupChoices choices;
    choices.useMfjOrder = true;
    choices.favourRecent = true;
    choices.weakFirst = true;
    choices.wordFilter = 3;
    choices.maxWordLength = 6;
    lesson.setupClosed(choices);
    values = lesson.values();
    QVERIFY(values.useMfjOrder);
    QCOMPARE(values.wordFilter, quint32(3));
    QCOMPARE(values.maxWordLength, 6);
    const SessionParameters p = lesson.parameters();
    QVERIFY(p.favourRecent);
    QVERIFY(p.weakFirst);
    // Read at the trainer's start only: the next start takes them.
    QCOMPARE(p.speedDitherSize, 0);
    QCOMPARE(p.straightKeyFist, 0);
    QVERIFY(!values.useCallbacks);
    // A second load() stands in for the next start of the trainer and picks up the three values
    // that setupClosed() left alone.
    lesson.load();
    QCOMPARE(lesson.parameters().speedDitherSize, 1);
    QCOMPARE(lesson.parameters().straightKeyFist, 1);
    QVERIFY(lesson.values().useCallbacks);
}

// Until setSessionLength() is called, the minutes come from the store at each request, limited to
// 60. After the call the given length holds, and later writes to the store no longer matter.
void LessonSettingsTest::sessionLengthFollowsTheStoreUntilTheDialogIsMade()
{
    TrainerSettings settings;
    LessonSettings lesson(settings);
    lesson.load();
    QCOMPARE(lesson.parameters().sessionMinutes, 5);
    settings.setSession(75);
    QCOMPARE(lesson.parameters().sessionMinutes, 60);
    QCOMPARE(lesson.values().sessionMinutes, 60);
    // From here the lesson answers 3, even though the store is set to 9 on the next line.
    lesson.setSessionLength(3);
    settings.setSession(9);
    QCOMPARE(lesson.parameters().sessionMinutes, 3);
    QCOMPARE(lesson.values().sessionMinutes, 3);
}

// Only the upper end is limited: 75 becomes 60, while 0 and -3 come back as they were stored.
void LessonSettingsTest::countdownKeptToTheDialogsRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("seconds");
    QTest::newRow("in range") << 7 << 7;
    QTest::newRow("above") << 75 << 60;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("negative: starts at once") << -3 << -3;
}

// There is no load() here on purpose of the check: countdownSeconds() has to fetch the pause from
// the store by itself.
void LessonSettingsTest::countdownKeptToTheDialogsRange()
{
    QFETCH(int, stored);
    QFETCH(int, seconds);
    store("Pause", stored);
    TrainerSettings settings;
    LessonSettings lesson(settings);
    QCOMPARE(lesson.countdownSeconds(), seconds);
}

// The values are text because the list goes past what an int can hold: 2147483648 is one more than
// the largest 32-bit int. It must still count as 60 and neither wrap to a negative number nor fall
// back to the default of 1.
void LessonSettingsTest::pauseBeyondTheDialogKeptToItsTop_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("seconds");
    QTest::newRow("the top") << "60" << 60;
    QTest::newRow("one above") << "61" << 60;
    QTest::newRow("a thousand") << "1000" << 60;
    QTest::newRow("a hundred million") << "100000000" << 60;
    QTest::newRow("largest int") << "2147483647" << 60;
    QTest::newRow("beyond an int") << "2147483648" << 60;
    QTest::newRow("in range") << "7" << 7;
}

// Every reader of the stored pause (the window's lesson, the renderer's
// values, the countdown) gets the same seconds, never more than 60.
void LessonSettingsTest::pauseBeyondTheDialogKeptToItsTop()
{
    // The text is written through IniFile directly, since store() takes an int and could not hold
    // the largest row.
    QFETCH(QString, stored);
    QFETCH(int, seconds);
    {
        IniFile ini;
        ini.WriteString("Setup", "Pause", stored);
        ini.Flush();
    }
    TrainerSettings settings;
    QCOMPARE(LessonSettings::fromStore(settings).pause, seconds);
    LessonSettings lesson(settings);
    lesson.load();
    QCOMPARE(lesson.values().pause, seconds);
    QCOMPARE(lesson.countdownSeconds(), seconds);
}

// Runs the tests with a core application object and no display. The moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(LessonSettingsTest)
#include "tst_lessonsettings.moc"
