#include "recording/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

#ifdef Q_OS_UNIX
// What the name is now, without following it: so that a test sees a FIFO or
// a device replaced by a file even where the replacement has its name.
mode_t kindOf(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}
#endif

enum class Operation { Create, Save, RenameOnto };

}  // namespace

Q_DECLARE_METATYPE(Operation)

// Every way the trainer writes a file of its own (created in place, written
// aside and moved in, or a finished file renamed onto the name) goes through
// RegularFile: whatever a name leads to through its links, only a regular
// file, or nothing yet, is ever written or replaced.
class TestRegularFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void onlyARegularFileIsWrittenOrReplaced_data();
    void onlyARegularFileIsWrittenOrReplaced();
    void targetFollowsLinksToTheirEnd_data();
    void targetFollowsLinksToTheirEnd();
    void failedSaveLeavesTheOlderFileWhole();

private:
    // Writes "new" under name with the operation; the error, "" when written.
    QString write(Operation operation, const QString& name);

    std::unique_ptr<QTemporaryDir> dir;
    bool finishedLeft = false;  // the file to rename is still there
    bool device = false;  // a device node of the test's own could be made
};

// The fixture, in a fresh folder for each case:
//   real.txt            a regular file holding "old"
//   link.txt -> real.txt, chain.txt -> link.txt
//   dangling.txt -> missing.txt
//   fifo, fifo.txt -> fifo
//   folder/, folder.txt -> folder
//   nulldev (a null device of the test's own, where it may be made), nulldev.txt -> nulldev
//   loop.txt -> loop2.txt -> loop.txt
void TestRegularFile::init()
{
    finishedLeft = false;
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    const QDir d(dir->path());
    QVERIFY(writeFile(d.filePath("real.txt"), "old"));
    QVERIFY(QFile::link("real.txt", d.filePath("link.txt")));
    QVERIFY(QFile::link("link.txt", d.filePath("chain.txt")));
    QVERIFY(QFile::link("missing.txt", d.filePath("dangling.txt")));
    QVERIFY(d.mkdir("folder"));
    QVERIFY(QFile::link("folder", d.filePath("folder.txt")));
    QVERIFY(QFile::link("loop2.txt", d.filePath("loop.txt")));
    QVERIFY(QFile::link("loop.txt", d.filePath("loop2.txt")));
#ifdef Q_OS_UNIX
    QCOMPARE(::mkfifo(QFile::encodeName(d.filePath("fifo")).constData(), 0600), 0);
    QVERIFY(QFile::link("fifo", d.filePath("fifo.txt")));
    // Only a privileged user may make one; never the machine's own /dev/null,
    // which a fault here would replace.
    device = ::mknod(QFile::encodeName(d.filePath("nulldev")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    QVERIFY(QFile::link("nulldev", d.filePath("nulldev.txt")));
#endif
}

QString TestRegularFile::write(Operation operation, const QString& name)
{
    const QString path = QDir(dir->path()).filePath(name);
    switch (operation) {
    case Operation::Create: {
        const RegularFile::Created created = RegularFile::create(path);
        if (created.handle < 0)
            return created.error;
        QFile file;
        const bool written = file.open(created.handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
            && file.write("new") == 3;
        if (!written)
            RegularFile::close(created.handle);
        return written ? QString() : QStringLiteral("not written");
    }
    case Operation::Save:
        return RegularFile::save(path, [](QIODevice& device) { return device.write("new") == 3; });
    case Operation::RenameOnto: {
        // Finished aside, beside where it is to land, as a render's audio is.
        const QString finished = QDir(dir->path()).filePath(".finished");
        if (!writeFile(finished, "new"))
            return QStringLiteral("no file to move");
        const QString error = RegularFile::renameOnto(finished, path);
        finishedLeft = QFileInfo::exists(finished);
        QFile::remove(finished);
        return error;
    }
    }
    return {};
}

void TestRegularFile::onlyARegularFileIsWrittenOrReplaced_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("landsIn");  // the file that holds "new" after it, "" when refused
    QTest::addColumn<QString>("error");    // %1 is the fixture's folder
    const QString loop = QString::fromLocal8Bit(std::strerror(ELOOP));
    const QString folder = QString::fromLocal8Bit(std::strerror(EISDIR));
    const struct {
        const char* name;
        const char* landsIn;
        QString error;
    } cases[] = {
        {"real.txt", "real.txt", {}},
        {"new.txt", "new.txt", {}},
        {"link.txt", "real.txt", {}},
        {"chain.txt", "real.txt", {}},
        {"dangling.txt", "missing.txt", {}},
        {"fifo", "", QStringLiteral("Not a regular file")},
        {"fifo.txt", "", QStringLiteral("%1/fifo is not a regular file")},
        {"nulldev.txt", "", QStringLiteral("%1/nulldev is not a regular file")},
        {"folder", "", folder},
        {"folder.txt", "", QStringLiteral("%1/folder is not a regular file")},
        {"loop.txt", "", loop},
    };
    for (const auto& [operation, label] : {std::pair{Operation::Create, "create"}, {Operation::Save, "save"},
                                           {Operation::RenameOnto, "rename onto"}})
        for (const auto& c : cases)
            QTest::addRow("%s %s", label, c.name) << operation << QString::fromLatin1(c.name)
                                                   << QString::fromLatin1(c.landsIn) << c.error;
}

void TestRegularFile::onlyARegularFileIsWrittenOrReplaced()
{
#ifdef Q_OS_UNIX
    QFETCH(Operation, operation);
    QFETCH(QString, name);
    QFETCH(QString, landsIn);
    QFETCH(QString, error);
    if (name.startsWith("nulldev") && !device)
        QSKIP("a device node needs a privileged user");
    const QDir d(dir->path());
    const int reader = ::open(QFile::encodeName(d.filePath("fifo")).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);  // so that a writer's open of the FIFO would not wait but succeed

    QCOMPARE(write(operation, name), error.arg(d.path()));
    QCOMPARE(finishedLeft, operation == Operation::RenameOnto && !error.isEmpty());

    char byte = 0;
    const ssize_t got = ::read(reader, &byte, 1);
    ::close(reader);
    QVERIFY(got <= 0);  // not a byte reached the FIFO
    QCOMPARE(kindOf(d.filePath("fifo")), mode_t(S_IFIFO));
    QCOMPARE(kindOf(d.filePath("folder")), mode_t(S_IFDIR));
    if (device)
        QCOMPARE(kindOf(d.filePath("nulldev")), mode_t(S_IFCHR));
    for (const char* link : {"link.txt", "chain.txt", "dangling.txt", "fifo.txt", "nulldev.txt", "folder.txt"})
        QVERIFY2(QFileInfo(d.filePath(link)).isSymLink(), link);  // followed, never replaced itself
    QCOMPARE(readAll(d.filePath("real.txt")), QByteArray(landsIn == "real.txt" ? "new" : "old"));
    if (!landsIn.isEmpty())
        QCOMPARE(readAll(d.filePath(landsIn)), QByteArray("new"));
    QCOMPARE(QFileInfo::exists(d.filePath("new.txt")), landsIn == "new.txt");
    QCOMPARE(QFileInfo::exists(d.filePath("missing.txt")), landsIn == "missing.txt");
    // Nothing left aside: no temporary file in the folder but the fixture.
    QStringList left = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.removeAll("new.txt");
    left.removeAll("missing.txt");
    QCOMPARE(left.size(), device ? 12 : 11);
#else
    QSKIP("needs FIFOs");
#endif
}

void TestRegularFile::targetFollowsLinksToTheirEnd_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");  // %1 is the fixture's folder
    QTest::addColumn<bool>("refused");
    QTest::newRow("a file") << "real.txt" << "%1/real.txt" << false;
    QTest::newRow("nothing yet") << "new.txt" << "%1/new.txt" << false;
    QTest::newRow("a link") << "link.txt" << "%1/real.txt" << false;
    QTest::newRow("a link to a link") << "chain.txt" << "%1/real.txt" << false;
    QTest::newRow("a dangling link") << "dangling.txt" << "%1/missing.txt" << false;
    QTest::newRow("a link to a FIFO") << "fifo.txt" << "%1/fifo" << true;
    QTest::newRow("a link to a folder") << "folder.txt" << "%1/folder" << true;
}

void TestRegularFile::targetFollowsLinksToTheirEnd()
{
#ifndef Q_OS_UNIX
    // QFile::link makes a shell shortcut on Windows, a file of its own and no
    // symbolic link: there is no chain to follow.
    QSKIP("symbolic links of a Unix file system");
#endif
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(bool, refused);
    const RegularFile::Target target = RegularFile::target(QDir(dir->path()).filePath(name));
    QCOMPARE(target.path, path.arg(dir->path()));
    QCOMPARE(!target.error.isEmpty(), refused);
}

// A write that fails on the way leaves the file it was to replace as it was.
void TestRegularFile::failedSaveLeavesTheOlderFileWhole()
{
    const QString path = QDir(dir->path()).filePath("link.txt");
    const QString error = RegularFile::save(path, [](QIODevice& device) {
        device.write("half");
        return false;
    });
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(QDir(dir->path()).filePath("real.txt")), QByteArray("old"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).filter("real.txt").size(), 1);
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
