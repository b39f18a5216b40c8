// The program without a usable window module beside it: a plain start says
// why it cannot open the window and ends with status 1, while what needs no
// window (a render, --version) still works.

#include "common/TrainerProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestWindowModule : public QObject {
    Q_OBJECT

private slots:
    void startWithoutUsableModule_data();
    void startWithoutUsableModule();
};

void TestWindowModule::startWithoutUsableModule_data()
{
    QTest::addColumn<QString>("moduleFrom");  // copied in as libdorvane-window.so; empty: none
    QTest::addColumn<QByteArray>("moduleText");  // written instead when there is no file to copy
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << QString() << QByteArray() << QStringLiteral("libdorvane-window.so is not installed");
    QTest::newRow("not a library") << QString() << QByteArray("not a shared object\n")
                                   << QStringLiteral("libdorvane-window.so");
    QTest::newRow("another module") << QStringLiteral(DORVANE_BINARY_DIR "/libdorvane-progress.so") << QByteArray()
                                    << QStringLiteral("is not the trainer's window module (no dorvane_window_module)");
}

void TestWindowModule::startWithoutUsableModule()
{
    QFETCH(QString, moduleFrom);
    QFETCH(QByteArray, moduleText);
    QFETCH(QString, reason);

    // The program alone in a folder of its own, so that it finds no module
    // of the build tree.
    QTemporaryDir folder;
    QTemporaryDir config;
    QTemporaryDir runtime;
    QVERIFY(folder.isValid() && config.isValid() && runtime.isValid());
    const QString program = folder.filePath(QStringLiteral("dorvane-trainer"));
    QVERIFY(QFile::copy(TrainerProcess::binary(), program));
    const QString module = folder.filePath(QStringLiteral("libdorvane-window.so"));
    if (!moduleFrom.isEmpty()) {
        QVERIFY(QFile::copy(moduleFrom, module));
    } else if (!moduleText.isEmpty()) {
        QFile file(module);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(moduleText);
    }

    const QProcessEnvironment env =
        TrainerProcess::environment(config.path(), runtime.path(), QStringLiteral("offscreen"), QStringLiteral("virtual"));
    QProcess trainer;
    trainer.setProcessEnvironment(env);
    trainer.start(program, QStringList{});
    QVERIFY(trainer.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(trainer.readAllStandardError());
    QCOMPARE(trainer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(trainer.exitCode(), 1);
    QVERIFY2(said.startsWith(QStringLiteral("Cannot open the window: ")) && said.contains(reason), qPrintable(said));

    // What needs no window is not held back by it.
    trainer.start(program, {QStringLiteral("--version")});
    QVERIFY(trainer.waitForFinished(30000));
    QCOMPARE(trainer.exitCode(), 0);
    const QString wav = config.filePath(QStringLiteral("out.wav"));
    trainer.start(program, {QStringLiteral("--render"), wav, QStringLiteral("--minutes"), QStringLiteral("1")});
    QVERIFY(trainer.waitForFinished(60000));
    QVERIFY2(trainer.exitCode() == 0, trainer.readAllStandardError().constData());
    QVERIFY(QFile(wav).size() > 44100 * 4);
}

QTEST_GUILESS_MAIN(TestWindowModule)
#include "tst_windowmodule.moc"
