// Every key of TrainerSettings against the store as another program would
// read it: the name, the section, the default and the stored text.
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Opens the settings directly through Qt, past the class under test. Format, scope and both names
// must match the store TrainerSettings uses, or the checks would look at a different one.
// QSettings can be neither copied nor moved, so returning it by value relies on C++17 building it
// in the caller's variable.
QSettings plainStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pardune Software"),
                     QStringLiteral("Dorvane Morse Trainer"));
}

// One row of the key table. Values travel as QVariant and the accessors as std::function, so that
// integers, switches and strings can share one table and one test body.
struct Key {
    QString path;          // "Section/Name"
    QVariant defaultValue;  // what the getter gives on an empty store
    QVariant sample;        // written, then read back
    QString raw;            // the stored text the sample leaves
    std::function<QVariant(TrainerSettings&)> get;
    std::function<void(TrainerSettings&)> set;
};

// Default and sample share one template parameter and must therefore have the same type, which is
// why some rows spell out quint32 or QStringLiteral. std::invoke accepts member pointers as well
// as lambdas, and the rows whose accessors need an extra argument, such as a port number, use the
// latter. The setter keeps its own copy of the sample.
template <typename Get, typename Set, typename Value>
Key key(const char* path, Get get, Set set, Value defaultValue, Value sample, const char* raw)
{
    return {QString::fromLatin1(path), QVariant::fromValue(defaultValue), QVariant::fromValue(sample),
            QString::fromLatin1(raw),
            [get](TrainerSettings& s) { return QVariant::fromValue(std::invoke(get, s)); },
            [set, sample](TrainerSettings& s) { std::invoke(set, s, sample); }};
}

using T = TrainerSettings;
const QString WordFileChoice = QStringLiteral("\\Word Files\\500 Words.txt");
const QString QsoFileChoice = QStringLiteral("\\QSO Files\\Contest.txt");

// Built on the first call, after the file-level strings it uses exist, and kept for the whole run,
// so references to its rows stay valid. Each sample differs from its default, otherwise a lost
// write would go unnoticed. The empty sample for Port Device3 shows that a stored empty text is
// not replaced by the default. For the word filter, 0x80000001 is 2147483649, and less 2^32 it is
// stored as -2147483647. The comma in the lesson folder must not turn the text into a list.
const std::vector<Key>& keys()
{
    static const std::vector<Key> table{
        key("Setup/Pitch", &T::pitch, &T::setPitch, 750, 600, "600"),
        key("Setup/Letters", &T::letters, &T::setLetters, 2, 9, "9"),
        key("Setup/Speed", &T::speed, &T::setSpeed, 2, 5, "5"),
        key("Setup/Delay", &T::delay, &T::setDelay, 0, 3, "3"),
        key("Setup/Display", &T::display, &T::setDisplay, 1, 4, "4"),
        key("Setup/Display Delay", &T::displayDelay, &T::setDisplayDelay, 1, 6, "6"),
        key("Setup/Noise Level", &T::noiseLevel, &T::setNoiseLevel, 0, 2, "2"),
        key("Setup/Chirp", &T::chirp, &T::setChirp, false, true, "1"),
        key("Setup/Straight Key", &T::straightKey, &T::setStraightKey, false, true, "1"),
        key("Setup/QRM", &T::qrm, &T::setQrm, false, true, "1"),
        key("Setup/Signal Level", &T::signalLevel, &T::setSignalLevel, 7, 3, "3"),
        key("Setup/QSB", &T::qsb, &T::setQsb, false, true, "1"),
        key("Setup/QSB Mode", &T::qsbMode, &T::setQsbMode, 0, 1, "1"),
        key("Setup/QSB Type", &T::qsbType, &T::setQsbType, 0, 1, "1"),
        key("Setup/Speed Step", &T::speedStep, &T::setSpeedStep, false, true, "1"),
        key("Setup/Pitch Dither", &T::pitchDither, &T::setPitchDither, false, true, "1"),
        key("Setup/Variable Weighting", &T::variableWeighting, &T::setVariableWeighting, false, true, "1"),
        key("Setup/Single Word Only", &T::singleWordOnly, &T::setSingleWordOnly, false, true, "1"),
        key("Setup/FontSize", &T::fontSize, &T::setFontSize, 10, 14, "14"),
        key("Setup/Font Name", &T::fontName, &T::setFontName, QStringLiteral("Arial"),
            QStringLiteral("Courier New"), "Courier New"),
        key("Setup/Common Word File", &T::commonWordFile, &T::setCommonWordFile,
            QStringLiteral("Word Files\\1000 Common Words.txt"), WordFileChoice, "\\Word Files\\500 Words.txt"),
        key("Setup/QSO File", &T::qsoFile, &T::setQsoFile, QStringLiteral("QSO Files\\QSO.txt"), QsoFileChoice,
            "\\QSO Files\\Contest.txt"),
        key("Setup/Session", &T::session, &T::setSession, 5, 12, "12"),
        // Beyond the dialog's range: the accessors leave limits to their callers.
        key("Setup/Pause", &T::pause, &T::setPause, 1, 75, "75"),
        key("Setup/Callback", &T::callback, &T::setCallback, 0, 1, "1"),
        key("Setup/Port", &T::port, &T::setPort, 0, 3, "3"),
        key("Setup/Port Device1", [](T& s) { return s.portDevice(1); },
            [](T& s, const QString& v) { s.setPortDevice(1, v); }, QStringLiteral("/dev/ttyS0"),
            QStringLiteral("/dev/ttyUSB0"), "/dev/ttyUSB0"),
        key("Setup/Port Device2", [](T& s) { return s.portDevice(2); },
            [](T& s, const QString& v) { s.setPortDevice(2, v); }, QStringLiteral("/dev/ttyS1"),
            QStringLiteral("/dev/ttyACM0"), "/dev/ttyACM0"),
        key("Setup/Port Device3", [](T& s) { return s.portDevice(3); },
            [](T& s, const QString& v) { s.setPortDevice(3, v); }, QStringLiteral("/dev/ttyS2"), QString(), ""),
        key("Setup/Port Device4", [](T& s) { return s.portDevice(4); },
            [](T& s, const QString& v) { s.setPortDevice(4, v); }, QStringLiteral("/dev/ttyS3"),
            QStringLiteral("/dev/null"), "/dev/null"),
        key("Setup/Use MFJ", &T::useMfj, &T::setUseMfj, false, true, "1"),
        key("Setup/Favour Recent", &T::favourRecent, &T::setFavourRecent, false, true, "1"),
        key("Setup/Speak Results", &T::speakResults, &T::setSpeakResults, false, true, "1"),
        key("Setup/Send Results in Morse", &T::sendResultsInMorse, &T::setSendResultsInMorse, false, true, "1"),
        key("Setup/Speed Dither Size", &T::speedDitherSize, &T::setSpeedDitherSize, 0, 1, "1"),
        key("Setup/Straight Key Fist", &T::straightKeyFist, &T::setStraightKeyFist, 0, 1, "1"),
        // A 32-bit set kept as a signed word.
        key("Setup/Word Filter", &T::wordFilter, &T::setWordFilter, quint32(0x3FFFFFF), quint32(0x80000001u),
            "-2147483647"),
        key("Setup/Common Words Size", &T::commonWordsSize, &T::setCommonWordsSize, 0, 2, "2"),
        key("Setup/Max Word Length", &T::maxWordLength, &T::setMaxWordLength, 20, 7, "7"),
        key("Setup/Sound Output", &T::soundOutput, &T::setSoundOutput, QString(), QStringLiteral("USB Headset"),
            "USB Headset"),
        key("Setup/Lesson Folder", &T::lessonFolder, &T::setLessonFolder, QString(),
            QStringLiteral("/home/learner/Lessons, shared"), "/home/learner/Lessons, shared"),
        // The edges fall back to what the caller gives: here 11.
        key("FormState/Left", [](T& s) { return s.formLeft(11); }, &T::setFormLeft, 11, -40, "-40"),
        key("FormState/Top", [](T& s) { return s.formTop(11); }, &T::setFormTop, 11, 25, "25"),
        key("FormState/Right", [](T& s) { return s.formRight(11); }, &T::setFormRight, 11, 800, "800"),
        key("FormState/Bottom", [](T& s) { return s.formBottom(11); }, &T::setFormBottom, 11, 600, "600"),
        key("FormState/Maximized", &T::formMaximized, &T::setFormMaximized, false, true, "1"),
        key("FormState/Saved", &T::formSaved, &T::setFormSaved, false, true, "1"),
        key("Guide/Dismissed", &T::guideDismissed, &T::setGuideDismissed, false, true, "1"),
        key("Guide/Hide Choice Made", &T::hideChoiceMade, &T::setHideChoiceMade, false, true, "1"),
    };
    return table;
}

}  // namespace

class TrainerSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void everyKey_data();
    void everyKey();
    void inclusionBitsSplitOverTwoWords_data();
    void inclusionBitsSplitOverTwoWords();
    void inclusionBitsWithOneHalfStored();
    void morseLetterSections();
    void givenStoreIsTheOneUsed();

private:
    // Made in initTestCase, because QTEST_APPLESS_MAIN creates no application object.
    std::unique_ptr<QCoreApplication> app_;
};

void TrainerSettingsTest::initTestCase()
{
    // QCoreApplication keeps a reference to argc and uses argv later, so both must live as long as
    // the application; hence static.
    static int argc = 1;
    static char name[] = "tst_trainersettings";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QCoreApplication>(argc, argv);
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Must stay ahead of the removal: QDir takes an empty path as the current directory, which
    // would then be deleted.
    QVERIFY(!config.isEmpty());
    // Deletes the whole configuration directory, so XDG_CONFIG_HOME has to name a scratch folder
    // when this test runs.
    QDir(config).removeRecursively();
}

// Qt Test calls this before each test function and before each data row, so every key is tried on
// an empty store. The checks of defaults and of the complete key list depend on that.
void TrainerSettingsTest::init()
{
    QSettings settings = plainStore();
    settings.clear();
    settings.sync();
}

// Rows carry only an index into keys(), which spares Key from being registered as a metatype. The
// path serves as the row name, so a failure names its key.
void TrainerSettingsTest::everyKey_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(keys().size()); ++i)
        QTest::newRow(qPrintable(keys()[size_t(i)].path)) << i;
}

void TrainerSettingsTest::everyKey()
{
    QFETCH(int, index);
    const Key& k = keys()[size_t(index)];
    {
        TrainerSettings empty;
        // Read before the writer sets anything, so this is the getter's fallback and not a stored
        // value.
        QCOMPARE(k.get(empty), k.defaultValue);
        TrainerSettings writer;
        k.set(writer);
        QVERIFY(writer.flush());
    }
    // A new object, made after the writer is gone, so the sample has to come from the store and
    // not from a value the writer remembered.
    TrainerSettings reader;
    QCOMPARE(k.get(reader), k.sample);
    QSettings raw = plainStore();
    QVERIFY2(raw.contains(k.path), qPrintable(raw.allKeys().join(", ")));
    // Compares the text itself, since other readers depend on its form: a switch has to be stored
    // as "1", not "true".
    QCOMPARE(raw.value(k.path).toString(), k.raw);
    // The value went to its own name only.
    QCOMPARE(raw.allKeys(), QStringList{k.path});
}

// The 64-bit set is stored as two signed 32-bit numbers, the low half in Session1 and the high
// half in Session2. Bit 40 is bit 8 of the high half, hence 256, and a half with all bits set
// reads as -1.
void TrainerSettingsTest::inclusionBitsSplitOverTwoWords_data()
{
    QTest::addColumn<quint64>("bits");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::newRow("none") << quint64(0) << "0" << "0";
    QTest::newRow("every bit") << ~quint64(0) << "-1" << "-1";
    QTest::newRow("low half only") << quint64(0x7) << "7" << "0";
    // Guards the joining of the halves. The low word is stored as -2147483643; widened to 64 bits
    // with its sign, it would set every bit of the high half, so it must be cut to 32 bits first.
    QTest::newRow("top bits of both halves")
        << ((quint64(0xC0000001u) << 32) | 0x80000005u) << QString::number(qint32(0x80000005u))
        << QString::number(qint32(0xC0000001u));
    QTest::newRow("high half only") << (quint64(1) << 40) << "0" << "256";
}

void TrainerSettingsTest::inclusionBitsSplitOverTwoWords()
{
    QFETCH(quint64, bits);
    QFETCH(QString, low);
    QFETCH(QString, high);
    {
        TrainerSettings empty;
        QCOMPARE(empty.inclusionBits(), ~quint64(0));  // nothing stored: every position
        empty.setInclusionBits(bits);
        QVERIFY(empty.flush());
    }
    QSettings raw = plainStore();
    QCOMPARE(raw.value("Setup/Session1").toString(), low);
    QCOMPARE(raw.value("Setup/Session2").toString(), high);
    // A fresh object joins the two stored words again and must arrive at the very same set.
    QCOMPARE(TrainerSettings().inclusionBits(), bits);
}

void TrainerSettingsTest::inclusionBitsWithOneHalfStored()
{
    {
        // The inner scope ends this object before the settings are read, and its destructor writes
        // out the pending value.
        QSettings raw = plainStore();
        raw.setValue("Setup/Session1", 5);
    }
    // Each half falls back on its own: the missing Session2 counts as all ones, while the stored 5
    // keeps bits 0 and 2, giving 0xFFFFFFFF00000005.
    QCOMPARE(TrainerSettings().inclusionBits(), (quint64(0xFFFFFFFFu) << 32) | 5u);
}

void TrainerSettingsTest::morseLetterSections()
{
    QCOMPARE(TrainerSettings::morseLetterSection(7), QString("MorseLetter7"));
    {
        TrainerSettings settings;
        QCOMPARE(settings.morseLetterContent(1), QString());
        QCOMPARE(settings.morseLetterDisplay(1), QString());
        settings.setMorseLetterContent(1, "-.-.-");
        settings.setMorseLetterDisplay(1, "<KA>");
        // Letters are numbered from 1 and the count itself is the last valid number. The raw reads
        // below look under MorseLetter24, so they also pin the count to 24.
        settings.setMorseLetterContent(TrainerSettings::MorseLetterCount, ".-.-.");
        settings.setMorseLetterDisplay(TrainerSettings::MorseLetterCount, "AR");
        QVERIFY(settings.flush());
    }
    {
        QSettings raw = plainStore();
        QCOMPARE(raw.value("MorseLetter1/Content").toString(), QString("-.-.-"));
        QCOMPARE(raw.value("MorseLetter1/Display").toString(), QString("<KA>"));
        QCOMPARE(raw.value("MorseLetter24/Content").toString(), QString(".-.-."));
        QCOMPARE(raw.value("MorseLetter24/Display").toString(), QString("AR"));
    }
    TrainerSettings settings;
    QCOMPARE(settings.morseLetterContent(24), QString(".-.-."));
    QCOMPARE(settings.morseLetterDisplay(1), QString("<KA>"));
    settings.eraseMorseLetter(1);
    QVERIFY(settings.flush());
    QCOMPARE(settings.morseLetterContent(1), QString());
    QSettings raw = plainStore();
    // Erasing must remove both Content and Display: a single entry left behind would keep
    // MorseLetter1 in the list of groups.
    QCOMPARE(raw.childGroups(), QStringList{"MorseLetter24"});
}

void TrainerSettingsTest::givenStoreIsTheOneUsed()
{
    // Writes kept in memory by a read-only store are read back through it.
    IniFile::SetReadOnly(true);
    {
        // Declared before the settings, and so destroyed after them, because TrainerSettings
        // refers to this very object instead of holding a copy.
        IniFile ini;
        TrainerSettings settings(ini);
        QCOMPARE(&settings.ini(), &ini);
        settings.setPitch(900);
        // The fallback of 0 differs from 900, so this proves that the write made through the
        // settings is visible in the store object they were given.
        QCOMPARE(ini.ReadInteger("Setup", "Pitch", 0), 900);
        // Flushing a read-only store reports success even though, as the last check shows, nothing
        // reaches the real one.
        QVERIFY(settings.flush());
    }
    IniFile::SetReadOnly(false);
    QVERIFY(!plainStore().contains("Setup/Pitch"));
}

QTEST_APPLESS_MAIN(TrainerSettingsTest)
#include "tst_trainersettings.moc"
