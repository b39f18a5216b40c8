// The progress module as the program loads it: the file built beside the
// program gives a working history and progress window, and a file that is
// missing, is no library or is not the trainer's module is refused with a
// reason, never a crash.

#include "history/HistoryStore.h"
#include "progress/ProgressModule.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class ProgressModuleTest : public QObject {
    Q_OBJECT
private slots:
    void builtModuleKeepsAndShowsTheHistory();
    void unusableFileRefused_data();
    void unusableFileRefused();
};

void ProgressModuleTest::builtModuleKeepsAndShowsTheHistory()
{
    QString error;
    const ProgressModule* module =
        ProgressModule::loadFile(QStringLiteral(DORVANE_BINARY_DIR "/") + ProgressModule::FileName, &error);
    QVERIFY2(module, qPrintable(error));
    QVERIFY(module != ProgressModule::linked());  // the module's own copy, not the test's

    QTemporaryDir dir;
    const std::unique_ptr<HistoryStore> history = module->history(dir.filePath("history.sqlite"));
    QVERIFY2(history->open(), qPrintable(history->errorString()));
    HistoryStore::Session session;
    session.startedAt = QDateTime::currentDateTime();
    session.mode = QStringLiteral("Random groups");
    session.characterCount = 4;
    session.sentText = QStringLiteral("kmrs ");
    const qint64 id = history->addSession(session);
    QVERIFY(id > 0);
    QCOMPARE(history->session(id).sentText, session.sentText);
    QCOMPARE(history->progress().size(), 1);

    QWidget parent;
    ProgressWindow* window = module->progressWindow(history.get(), &parent, {});
    QVERIFY(window && window->dialog());
    QCOMPARE(window->dialog()->parentWidget(), &parent);
    window->SetLesson({{"k", "m", "r", "s"}, false, false, 1000});
    window->Reload();
}

void ProgressModuleTest::unusableFileRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("missing") << "missing" << "libdorvane-progress.so";
    QTest::newRow("not a library") << "text" << "libdorvane-progress.so";
    // A real library that is not the module: Qt's own core.
    QTest::newRow("no entry point") << "other" << "is not the trainer's progress module";
}

void ProgressModuleTest::unusableFileRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QString path = dir.filePath(ProgressModule::FileName);
    if (kind == "text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
    } else if (kind == "other") {
        path = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
        QVERIFY(QFile::exists(path));
    }
    QString error;
    QVERIFY(!ProgressModule::loadFile(path, &error));
    QVERIFY2(error.contains(said), qPrintable(error));
}

QTEST_MAIN(ProgressModuleTest)
#include "tst_progressmodule.moc"
