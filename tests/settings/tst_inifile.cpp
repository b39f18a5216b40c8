#include "store/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

QString storePath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pardune Software"),
                     QStringLiteral("Dorvane Morse Trainer"))
        .fileName();
}

}  // namespace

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
    void onlyARegularStoreIsReadOrWritten_data();
    void onlyARegularStoreIsReadOrWritten();
};

void TestIniFile::initTestCase()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    QDir(config).removeRecursively();
}

void TestIniFile::init()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pardune Software"),
                       QStringLiteral("Dorvane Morse Trainer"));
    settings.clear();
    settings.sync();
    IniFile::SetReadOnly(false);  // drops what an earlier case kept in memory
}

void TestIniFile::storeLivesUnderTheConfigFolder()
{
    {
        IniFile ini;
        ini.WriteInteger(QStringLiteral("Setup"), QStringLiteral("Pitch"), 640);
        QVERIFY(ini.Flush());
    }
    const QString path = storePath();
    QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    QVERIFY(path.contains(QLatin1String("Pardune Software")));
    QVERIFY(QFile::exists(path));
    IniFile again;
    QCOMPARE(again.ReadInteger(QStringLiteral("Setup"), QStringLiteral("Pitch"), 750), 640);
}

void TestIniFile::roundTrips()
{
    {
        IniFile ini;
        ini.WriteInteger("Setup", "Noise Level", 3);
        ini.WriteInteger("Setup", "Session1", -1);
        ini.WriteInteger("Setup", "Session2", int(0x80000001u));
        ini.WriteInteger("Setup", "Word Filter", 67108863);
        ini.WriteString("Setup", "Font Name", "Courier New");
        ini.WriteString("Setup", "Common Word File", "\\Word Files\\1000 Common Words.txt");
        ini.WriteString("MorseLetter1", "Content", "..--, -");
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
    QCOMPARE(ini.ReadBool("FormState", "Saved", false), false);
    QCOMPARE(ini.ReadBool("FormState", "Saved", true), true);
}

void TestIniFile::integersFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("600") << "600" << 600;
    QTest::newRow("negative") << "-25" << -25;
    QTest::newRow("not a number") << "abc" << 4321;
    QTest::newRow("trailing letters") << "12abc" << 4321;
    QTest::newRow("empty") << "" << 4321;
    QTest::newRow("hexadecimal") << "0x10" << 4321;
    QTest::newRow("fraction") << "1.5" << 4321;
    QTest::newRow("too large") << "99999999999" << 4321;
    QTest::newRow("lowest") << "-2147483648" << int(-2147483647 - 1);
}

void TestIniFile::integersFromText()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    IniFile ini;
    ini.WriteString("Setup", "Pause", text);
    QCOMPARE(ini.ReadInteger("Setup", "Pause", 4321), expected);
}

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
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Pitch=600"));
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
    ini.EraseSection("MorseLetter2");
    ini.EraseSection("");  // names nothing, removes nothing
    QVERIFY(ini.Flush());

    IniFile other;
    QCOMPARE(other.ReadString("MorseLetter2", "Content", "gone"), QStringLiteral("gone"));
    QCOMPARE(other.ReadString("MorseLetter2", "Display", "gone"), QStringLiteral("gone"));
    QCOMPARE(other.ReadString("MorseLetter1", "Content", ""), QStringLiteral("-.-"));
    QCOMPARE(other.ReadString("MorseLetter3", "Display", ""), QStringLiteral("x"));
    QCOMPARE(other.ReadInteger("Setup", "Pitch", 0), 700);
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pardune Software"),
                  QStringLiteral("Dorvane Morse Trainer"));
    QVERIFY(!raw.childGroups().contains(QStringLiteral("MorseLetter2")));
}

void TestIniFile::instancesShareTheStore()
{
    // The main window, the setup dialog and the editor each hold one.
    IniFile mainWindow;
    IniFile dialog;
    dialog.WriteInteger("Setup", "Favour Recent", 1);
    QCOMPARE(mainWindow.ReadInteger("Setup", "Favour Recent", 0), 1);
    mainWindow.EraseSection("Setup");
    QCOMPARE(dialog.ReadInteger("Setup", "Favour Recent", 0), 0);
}

void TestIniFile::handEditedFile()
{
    // Unquoted commas, stray spaces and words where numbers belong.
    {
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Setup]\nFont%20Name=Arial, Bold\nPitch= 640 \nSpeed=fast\nQRM=1, 2\n");
    }
    IniFile ini;
    QCOMPARE(ini.ReadString("Setup", "Font Name", ""), QStringLiteral("Arial, Bold"));
    QCOMPARE(ini.ReadInteger("Setup", "Pitch", 750), 640);
    QCOMPARE(ini.ReadInteger("Setup", "Speed", 2), 2);
    QCOMPARE(ini.ReadInteger("Setup", "QRM", 0), 0);
}

void TestIniFile::flushReportsAStoreThatCannotBeWritten()
{
    // A folder where the file should be cannot be written, even by root.
    const QString path = storePath();
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    {
        IniFile ini;
        ini.WriteInteger("Setup", "Pitch", 900);
        QVERIFY(!ini.Flush());
        QCOMPARE(ini.ReadInteger("Setup", "Pitch", 750), 900);  // nothing lost in memory
    }
    QVERIFY(QDir(path).removeRecursively());
}

void TestIniFile::onlyARegularStoreIsReadOrWritten_data()
{
    QTest::addColumn<QString>("kind");     // what the store's name is
    QTest::addColumn<QString>("refusal");  // %1 is the store's folder; "" when it is written
    QTest::newRow("a link to a regular file") << "link to file" << "";
    QTest::newRow("a FIFO") << "fifo" << "%1/Dorvane Morse Trainer.conf is not a regular file";
    QTest::newRow("a link to a FIFO") << "link to fifo" << "%1/fifo is not a regular file";
    QTest::newRow("a link to a device") << "link to device" << "%1/nulldev is not a regular file";
}

// A FIFO would hold the first read of the settings up for ever, and their
// first write would replace a FIFO or a device in the store's place: the
// settings are only ever read from and written to a regular file, and are
// otherwise kept in memory for the run.
void TestIniFile::onlyARegularStoreIsReadOrWritten()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QFETCH(QString, refusal);
    const QString path = storePath();
    QCOMPARE(IniFile::StorePath(), path);  // looked at before the store is opened
    const QString folder = QFileInfo(path).absolutePath();
    const QString fifo = folder + "/fifo";
    const QString device = folder + "/nulldev";
    const QString file = folder + "/real.conf";
    QFile::remove(path);
    if (kind == "link to device"
        && ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("a device node needs a privileged user");  // never the machine's own /dev/null
    QCOMPARE(::mkfifo(QFile::encodeName(kind == "fifo" ? path : fifo).constData(), 0600), 0);
    {
        QFile real(file);
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.write("[Setup]\nPitch=640\n");
    }
    if (kind.startsWith("link"))
        QVERIFY(QFile::link(kind == "link to file" ? file : kind == "link to fifo" ? fifo : device, path));
    const auto kindOf = [](const QString& name) {
        struct stat status {};
        return ::lstat(QFile::encodeName(name).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    };
    {
        ::alarm(20);  // a store read from a FIFO would wait for a writer for ever
        IniFile ini;
        ::alarm(0);
        QCOMPARE(ini.StoreRefusal(), QString(refusal).replace("%1", folder));
        QCOMPARE(ini.ReadInteger("Setup", "Pitch", 750), refusal.isEmpty() ? 640 : 750);
        ini.WriteInteger("Setup", "Pitch", 900);
        QCOMPARE(ini.ReadInteger("Setup", "Pitch", 750), 900);  // kept in memory
        QCOMPARE(ini.Flush(), refusal.isEmpty());
        IniFile dialog;  // what the setup dialog reads, then
        QCOMPARE(dialog.ReadInteger("Setup", "Pitch", 750), 900);
    }
    QCOMPARE(kindOf(kind == "fifo" ? path : fifo), mode_t(S_IFIFO));
    if (kind.startsWith("link"))
        QCOMPARE(kindOf(path), mode_t(S_IFLNK));  // followed, never replaced itself
    if (kind == "link to device")
        QCOMPARE(kindOf(device), mode_t(S_IFCHR));
    QFile real(file);
    QVERIFY(real.open(QIODevice::ReadOnly));
    QCOMPARE(real.readAll().contains("Pitch=900"), refusal.isEmpty());
    for (const QString& name : {path, fifo, device, file})
        QFile::remove(name);
#else
    QSKIP("needs FIFOs");
#endif
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
