/*
 * Checks that integers, texts and booleans written through IniFile come back from the settings
 * store, and that a lesson's settings are usable when the stored values are bad. The store is the
 * user's own QSettings one, a file or, on Windows, the registry, and the tests share it, so it is
 * emptied before each of them. Tests of what is kept write through one IniFile, flush, and read
 * through another made afterwards. Where the stored form itself matters, the helpers at the top go
 * round IniFile to the raw registry value or to the path of the file.
 */
#include "session/LessonSettings.h"
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// On Windows the store is the registry, a section a subkey of this key.
const wchar_t* const StoreKey = L"Software\\Pardune Software\\Dorvane Morse Trainer";

// A value of the registry as it is stored: its type and bytes; type 0 when
// it is missing.
struct RegistryValue {
    // REG_NONE is 0 too, so a value stored with that type looks the same as a missing one.
    DWORD type = 0;
    QByteArray data;
};

// Opens the section's subkey for reading only, so that looking creates nothing. A missing subkey
// or value gives the default RegistryValue, with type 0 and no bytes.
RegistryValue registryValue(const QString& section, const QString& name)
{
    const QString key = QString::fromWCharArray(StoreKey) + QLatin1Char('\\') + section;
    RegistryValue value;
    HKEY handle = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(key.utf16()), 0, KEY_READ, &handle)
        != ERROR_SUCCESS)
        return value;
    DWORD size = 0;
    const auto* wideName = reinterpret_cast<const wchar_t*>(name.utf16());
    // Asked without a buffer, the call gives the type and the size in bytes; the second call fills
    // a buffer of that size.
    if (::RegQueryValueExW(handle, wideName, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        // The size counts the terminating zero of a stored text, which is why wide() adds one to
        // the text it is compared with.
        value.data.resize(qsizetype(size));
        ::RegQueryValueExW(handle, wideName, nullptr, &value.type, reinterpret_cast<BYTE*>(value.data.data()),
                           &size);
    }
    ::RegCloseKey(handle);
    return value;
}

// Writes a value of any type and bytes, as another program or a hand in
// the registry editor may have left it.
bool setRegistryValue(const QString& section, const QString& name, DWORD type, const QByteArray& data)
{
    const QString key = QString::fromWCharArray(StoreKey) + QLatin1Char('\\') + section;
    HKEY handle = nullptr;
    // Opens the subkey if it exists and otherwise creates it, with the keys above it, so a test
    // can write into a store that init has just emptied.
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(key.utf16()), 0, nullptr, 0,
                          KEY_WRITE, nullptr, &handle, nullptr)
        != ERROR_SUCCESS)
        return false;
    // The bytes go in as given, with nothing added for the type: a text must bring its terminating
    // zero, and a list its closing one.
    const bool set = ::RegSetValueExW(handle, reinterpret_cast<const wchar_t*>(name.utf16()), 0, type,
                                      reinterpret_cast<const BYTE*>(data.constData()), DWORD(data.size()))
        == ERROR_SUCCESS;
    ::RegCloseKey(handle);
    return set;
}

// The four bytes of a REG_DWORD in the machine's order, on Windows the lowest first: 640 is 0x280,
// so 80 02 00 00.
QByteArray dword(quint32 value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// The bytes of a REG_SZ: UTF-16, two bytes a unit, with the terminating zero that utf16()
// guarantees. "1" gives (1 + 1) * 2 = 4 bytes, 31 00 00 00.
QByteArray wide(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2);
}
#endif

// Asks a short-lived QSettings where it keeps its values: the path of a file, or on Windows the
// path of the registry key. The scope and the two names must match those in init, or the tests
// would empty one store and look at another.
QString storePath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pardune Software"),
                     QStringLiteral("Dorvane Morse Trainer"))
        .fileName();
}

}  // namespace

// Qt Test finds the slots by name and runs the tests in the order they are declared. initTestCase
// runs once at the start, init before each test and each data row, and a slot ending in _data
// fills the table for the test of the same name.
class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void storeLivesUnderTheConfigFolder();
    void roundTrips();
    void missingValuesReadAsDefaults();
    void integersFromText_data();
    void integersFromText();
    void integerOverTextStaysText();
    void booleansAreZeroOrOne();
    void eraseSectionRemovesTheWholeGroup();
    void instancesShareTheStore();
    void handEditedFile();
    void flushReportsAStoreThatCannotBeWritten();
    void badValuesGetTheLessonsClampsAndDefaults_data();
    void badValuesGetTheLessonsClampsAndDefaults();
};

// Needs XDG_CONFIG_HOME set, on Windows too, to a folder kept for this test, since everything in
// it is deleted. When a check here fails, Qt Test runs none of the tests.
void TestIniFile::initTestCase()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    // An empty path would mean the current folder to QDir, so the check above has to come first;
    // QVERIFY leaves the function when it fails.
    QDir(config).removeRecursively();
}

void TestIniFile::init()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pardune Software"),
                       QStringLiteral("Dorvane Morse Trainer"));
    // Starting empty lets a test tell a value it wrote from one left by the test before. The sync
    // makes the clearing reach the store before the test opens it.
    settings.clear();
    settings.sync();
}

void TestIniFile::storeLivesUnderTheConfigFolder()
{
    {
        IniFile ini;
        ini.WriteInteger(QStringLiteral("Setup"), QStringLiteral("Pitch"), 640);
        QVERIFY(ini.Flush());
    }
    const QString path = storePath();
#ifdef Q_OS_WIN
    // QSettings names a registry key this way, with a backslash in front of the root key.
    QCOMPARE(path, QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Pardune Software\\Dorvane Morse Trainer"));
    // Each section a subkey, each value a value of its own.
    {
        IniFile ini;
        ini.WriteBool(QStringLiteral("FormState"), QStringLiteral("Saved"), true);
        ini.WriteString(QStringLiteral("MorseLetter1"), QStringLiteral("Content"), QStringLiteral(".-"));
        QVERIFY(ini.Flush());
    }
    const RegistryValue pitch = registryValue(QStringLiteral("Setup"), QStringLiteral("Pitch"));
    // An integer in a fresh store is a number in the registry, while the boolean below is the text
    // "1".
    QCOMPARE(pitch.type, DWORD(REG_DWORD));
    QCOMPARE(pitch.data, dword(640));
    QCOMPARE(registryValue(QStringLiteral("FormState"), QStringLiteral("Saved")).data, wide(QStringLiteral("1")));
    QCOMPARE(registryValue(QStringLiteral("MorseLetter1"), QStringLiteral("Content")).data, wide(QStringLiteral(".-")));
#else
    QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    QVERIFY(path.contains(QLatin1String("Pardune Software")));
    QVERIFY(QFile::exists(path));
#endif
    IniFile again;
    // The default, 750, differs from the 640 written, so a value that was not stored would show.
    QCOMPARE(again.ReadInteger(QStringLiteral("Setup"), QStringLiteral("Pitch"), 750), 640);
}

void TestIniFile::roundTrips()
{
    {
        IniFile ini;
        ini.WriteInteger("Setup", "Noise Level", 3);
        ini.WriteInteger("Setup", "Session1", -1);
        // The top bit is set, so this is -2147483647 as an int: it must come back with its sign,
        // not as a large positive number.
        ini.WriteInteger("Setup", "Session2", int(0x80000001u));
        ini.WriteInteger("Setup", "Word Filter", 67108863);
        ini.WriteString("Setup", "Font Name", "Courier New");
        // Backslashes here, and the commas in the next text, have a meaning of their own in a
        // QSettings file, an escape and a list separator, so they come back whole only if they are
        // escaped or quoted on the way.
        ini.WriteString("Setup", "Common Word File", "\\Word Files\\1000 Common Words.txt");
        ini.WriteString("MorseLetter1", "Content", "..--, -");
        // \xE9 ends at the t, which is no hexadecimal digit, so the text is three characters, the
        // first outside ASCII.
        ini.WriteString("MorseLetter1", "Display", QString::fromLatin1("\xE9t@"));
        ini.WriteString("MorseLetter2", "Display", "");
        QVERIFY(ini.Flush());
    }
    IniFile ini;
    QCOMPARE(ini.ReadInteger("Setup", "Noise Level", 0), 3);
    QCOMPARE(ini.ReadInteger("Setup", "Session1", 0), -1);
    QCOMPARE(ini.ReadInteger("Setup", "Session2", 0), int(0x80000001u));
    QCOMPARE(ini.ReadInteger("Setup", "Word Filter", 0), 67108863);
    QCOMPARE(ini.ReadString("Setup", "Font Name", "Arial"), QStringLiteral("Courier New"));
    QCOMPARE(ini.ReadString("Setup", "Common Word File", ""), QStringLiteral("\\Word Files\\1000 Common Words.txt"));
    QCOMPARE(ini.ReadString("MorseLetter1", "Content", ""), QStringLiteral("..--, -"));
    QCOMPARE(ini.ReadString("MorseLetter1", "Display", ""), QString::fromLatin1("\xE9t@"));
    // An existing empty value is empty, not the default.
    QCOMPARE(ini.ReadString("MorseLetter2", "Display", "x"), QString());
}

void TestIniFile::missingValuesReadAsDefaults()
{
    IniFile ini;
    QCOMPARE(ini.ReadInteger("Setup", "Pitch", 750), 750);
    QCOMPARE(ini.ReadInteger("No Section", "Pitch", -7), -7);
    QCOMPARE(ini.ReadString("Setup", "QSO File", "QSO Files\\QSO.txt"), QStringLiteral("QSO Files\\QSO.txt"));
    // Asked with both defaults, so that a fixed answer would fail one of the two lines.
    QCOMPARE(ini.ReadBool("FormState", "Saved", false), false);
    QCOMPARE(ini.ReadBool("FormState", "Saved", true), true);
}

void TestIniFile::integersFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("600") << "600" << 600;
    QTest::newRow("negative") << "-25" << -25;
    // 4321 is the default the test reads with, and no text in the table spells it, so getting it
    // means the text was refused as a whole: "12abc" does not give 12, nor "1.5" give 1.
    QTest::newRow("not a number") << "abc" << 4321;
    QTest::newRow("trailing letters") << "12abc" << 4321;
    QTest::newRow("empty") << "" << 4321;
    QTest::newRow("hexadecimal") << "0x10" << 4321;
    QTest::newRow("fraction") << "1.5" << 4321;
    // Beyond 32 bits: the default, not a wrapped or clamped number.
    QTest::newRow("too large") << "99999999999" << 4321;
    // Written as a subtraction because 2147483648 does not fit an int, so its negative would not
    // be an int literal either.
    QTest::newRow("lowest") << "-2147483648" << int(-2147483647 - 1);
}

void TestIniFile::integersFromText()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    IniFile ini;
    ini.WriteString("Setup", "Pause", text);
    // Read back through the same instance with no Flush between.
    QCOMPARE(ini.ReadInteger("Setup", "Pause", 4321), expected);
}

// An integer written where a text already stands takes over the text's type, so on Windows the
// value stays REG_SZ and does not turn into a REG_DWORD.
void TestIniFile::integerOverTextStaysText()
{
    {
        IniFile ini;
        ini.WriteString("Setup", "Pitch", "abc");
        QCOMPARE(ini.ReadInteger("Setup", "Pitch", 750), 750);
        ini.WriteInteger("Setup", "Pitch", 600);
        QVERIFY(ini.Flush());
    }
    IniFile ini;
    QCOMPARE(ini.ReadString("Setup", "Pitch", ""), QStringLiteral("600"));
    QCOMPARE(ini.ReadInteger("Setup", "Pitch", 750), 600);
#ifdef Q_OS_WIN
    const RegistryValue pitch = registryValue(QStringLiteral("Setup"), QStringLiteral("Pitch"));
    QCOMPARE(pitch.type, DWORD(REG_SZ));
    QCOMPARE(pitch.data, wide(QStringLiteral("600")));
#else
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw file must hold the number plainly, with no quotes or type mark before it.
    QVERIFY(file.readAll().contains("Pitch=600"));
#endif
}

void TestIniFile::booleansAreZeroOrOne()
{
    {
        IniFile ini;
        ini.WriteBool("FormState", "Maximized", true);
        ini.WriteBool("FormState", "Saved", false);
        ini.WriteString("FormState", "Other", "7");
        QVERIFY(ini.Flush());
    }
    IniFile ini;
    QCOMPARE(ini.ReadString("FormState", "Maximized", ""), QStringLiteral("1"));
    QCOMPARE(ini.ReadString("FormState", "Saved", ""), QStringLiteral("0"));
    QCOMPARE(ini.ReadBool("FormState", "Maximized", false), true);
    // Each boolean is read with the opposite default, so the answer can only come from the store.
    QCOMPARE(ini.ReadBool("FormState", "Saved", true), false);
    QCOMPARE(ini.ReadBool("FormState", "Other", false), true);  // any non-zero
}

void TestIniFile::eraseSectionRemovesTheWholeGroup()
{
    IniFile ini;
    for (int n = 1; n <= 3; ++n) {
        ini.WriteString(QStringLiteral("MorseLetter%1").arg(n), "Content", "-.-");
        ini.WriteString(QStringLiteral("MorseLetter%1").arg(n), "Display", "x");
    }
    ini.WriteInteger("Setup", "Pitch", 700);
    // The middle one of three goes, so that its neighbours, whose names differ only in the number,
    // show whether too much was erased.
    ini.EraseSection("MorseLetter2");
    ini.EraseSection("");  // names nothing, removes nothing
    QVERIFY(ini.Flush());

    IniFile other;
    QCOMPARE(other.ReadString("MorseLetter2", "Content", "gone"), QStringLiteral("gone"));
    QCOMPARE(other.ReadString("MorseLetter2", "Display", "gone"), QStringLiteral("gone"));
    QCOMPARE(other.ReadString("MorseLetter1", "Content", ""), QStringLiteral("-.-"));
    QCOMPARE(other.ReadString("MorseLetter3", "Display", ""), QStringLiteral("x"));
    // QSettings takes an empty key in remove() to mean everything in the current group, so this
    // value would be lost if the empty section name were passed straight on.
    QCOMPARE(other.ReadInteger("Setup", "Pitch", 0), 700);
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pardune Software"),
                  QStringLiteral("Dorvane Morse Trainer"));
    // Reads that fall back to a default cannot tell an empty group from a missing one, so the
    // groups are listed directly.
    QVERIFY(!raw.childGroups().contains(QStringLiteral("MorseLetter2")));
}

void TestIniFile::instancesShareTheStore()
{
    // The main window, the setup dialog and the editor each hold one.
    IniFile mainWindow;
    IniFile dialog;
    // Neither instance flushes: a change made through one must be seen at once by the other, in
    // both directions.
    dialog.WriteInteger("Setup", "Favour Recent", 1);
    QCOMPARE(mainWindow.ReadInteger("Setup", "Favour Recent", 0), 1);
    mainWindow.EraseSection("Setup");
    QCOMPARE(dialog.ReadInteger("Setup", "Favour Recent", 0), 0);
}

void TestIniFile::handEditedFile()
{
    // Unquoted commas, stray spaces and words where numbers belong (in the
    // registry: texts, and a list of texts).
#ifdef Q_OS_WIN
    QVERIFY(setRegistryValue("Setup", "Font Name", REG_SZ, wide("Arial, Bold")));
    // The registry keeps the spaces around the number, so reading it has to allow for them.
    QVERIFY(setRegistryValue("Setup", "Pitch", REG_SZ, wide(" 640 ")));
    QVERIFY(setRegistryValue("Setup", "Speed", REG_SZ, wide("fast")));
    // Each text brings its own terminating zero, and one more, two bytes wide, closes the list.
    QVERIFY(setRegistryValue("Setup", "QRM", REG_MULTI_SZ, wide("1") + wide("2") + QByteArray(2, '\0')));
#else
    {
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // %20 is how QSettings writes a space in a key. It reads an unquoted comma as a list
        // separator, so the font name has to be put together again to come back as one text.
        file.write("[Setup]\nFont%20Name=Arial, Bold\nPitch= 640 \nSpeed=fast\nQRM=1, 2\n");
    }
#endif
    IniFile ini;
    QCOMPARE(ini.ReadString("Setup", "Font Name", ""), QStringLiteral("Arial, Bold"));
    QCOMPARE(ini.ReadInteger("Setup", "Pitch", 750), 640);
    QCOMPARE(ini.ReadInteger("Setup", "Speed", 2), 2);
    // A list is no integer, even though its first item is one: the default, not 1.
    QCOMPARE(ini.ReadInteger("Setup", "QRM", 0), 0);
}

void TestIniFile::flushReportsAStoreThatCannotBeWritten()
{
#ifdef Q_OS_WIN
    QSKIP("the registry has no file to put a folder in the place of");
#endif
    // A folder where the file should be cannot be written, even by root.
    const QString path = storePath();
    // The result is not checked, since after init there may be no file to remove.
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    {
        IniFile ini;
        ini.WriteInteger("Setup", "Pitch", 900);
        QVERIFY(!ini.Flush());
        QCOMPARE(ini.ReadInteger("Setup", "Pitch", 750), 900);  // nothing lost in memory
    }
    // Left in place, the folder would keep the tests that follow from writing their settings file
    // at this path.
    QVERIFY(QDir(path).removeRecursively());
}

// Values out of range, of the wrong type or missing, as a hand in the
// settings file (or the registry editor) may leave them: a lesson's settings
// are clamped to their range or take their defaults, alike on every system.
void TestIniFile::badValuesGetTheLessonsClampsAndDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");      // in the settings file, empty: missing
    QTest::addColumn<int>("registryType");     // on Windows, 0: missing
    QTest::addColumn<QByteArray>("registryData");
    QTest::addColumn<QString>("field");        // of the lesson's values
    QTest::addColumn<int>("expected");         // -1: as from an empty store

    using T = TrainerSettings;
#ifdef Q_OS_WIN
    auto number = [](quint32 value) { return dword(value); };
    auto text = [](const char* value) { return wide(QString::fromLatin1(value)); };
    const int DwordType = REG_DWORD, TextType = REG_SZ, BytesType = REG_BINARY, ListType = REG_MULTI_SZ;
#else
    auto number = [](quint32) { return QByteArray(); };
    auto text = [](const char*) { return QByteArray(); };
    const int DwordType = 0, TextType = 0, BytesType = 0, ListType = 0;
#endif
    QTest::newRow("pitch above its range") << "Pitch" << QByteArray("Pitch=99999") << DwordType << number(99999)
                                           << "pitch" << T::PitchMaximum;
    // Stored as a text on Windows, where the row above has a number: the clamp must apply to both.
    QTest::newRow("pitch below its range") << "Pitch" << QByteArray("Pitch=10") << TextType << text("10")
                                           << "pitch" << T::PitchMinimum;
    // 0xFFFFFFFF is -1 as a signed 32-bit number. Taken as unsigned it would be huge and end at
    // the maximum instead of the minimum.
    QTest::newRow("letters negative") << "Letters" << QByteArray("Letters=-1") << DwordType << number(0xFFFFFFFFu)
                                      << "letters" << T::LettersMinimum;
    QTest::newRow("session above its range") << "Session" << QByteArray("Session=600") << TextType << text("600")
                                             << "session" << T::SessionMaximum;
    QTest::newRow("speed as a word") << "Speed" << QByteArray("Speed=fast") << TextType << text("fast")
                                     << "speed" << -1;
    // Unlike the pitch, a speed outside its list is not moved to the nearest end but takes the
    // default.
    QTest::newRow("speed past its list") << "Speed" << QByteArray("Speed=99") << DwordType << number(99)
                                         << "speed" << -1;
    // @ByteArray(...) is the form in which QSettings keeps raw bytes in a file, the counterpart of
    // REG_BINARY.
    QTest::newRow("pitch as bytes") << "Pitch" << QByteArray("Pitch=@ByteArray(\x01\x02)") << BytesType
                                    << QByteArray("\x01\x02\x03\x04", 4) << "pitch" << -1;
    QTest::newRow("interference as a list") << "QRM" << QByteArray("QRM=1, 2") << ListType
                                            << (text("1") + text("2") + QByteArray(2, '\0')) << "qrm" << -1;
    QTest::newRow("letters missing") << "Letters" << QByteArray() << 0 << QByteArray() << "letters" << -1;
}

void TestIniFile::badValuesGetTheLessonsClampsAndDefaults()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    QFETCH(int, registryType);
    QFETCH(QByteArray, registryData);
    QFETCH(QString, field);
    QFETCH(int, expected);

    // Any field not named here reads as qrm, so a new field in the table needs a branch of its
    // own.
    auto valueOf = [&field](const LessonSettings::Values& values) {
        return field == "pitch" ? values.pitch
             : field == "letters" ? values.characterCount
             : field == "session" ? values.sessionMinutes
             : field == "speed" ? values.speedItem
                                : int(values.qrm);
    };
    // The defaults are taken from the store itself rather than repeated in the table. This must
    // come before the bad value is written, while the store is still empty from init.
    if (expected < 0) {
        TrainerSettings empty;
        expected = valueOf(LessonSettings::fromStore(empty));
    }
#ifdef Q_OS_WIN
    Q_UNUSED(line);
    if (registryType != 0)
        QVERIFY(setRegistryValue(QStringLiteral("Setup"), name, DWORD(registryType), registryData));
#else
    Q_UNUSED(name);
    Q_UNUSED(registryType);
    Q_UNUSED(registryData);
    {
        QFile file(storePath());
        // QFile creates the file but not its folder, which may be missing since initTestCase
        // removed the whole config folder.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // For the row with an empty line only the section's heading is written, so the value is
        // missing though its section is there.
        file.write("[Setup]\n" + line + "\n");
    }
#endif
    // Made only now, after the bad value is in the store.
    TrainerSettings settings;
    QCOMPARE(valueOf(LessonSettings::fromStore(settings)), expected);
}

// Runs the tests under a QCoreApplication, so no display is needed. The include after it brings in
// the moc output that Q_OBJECT needs when the class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
