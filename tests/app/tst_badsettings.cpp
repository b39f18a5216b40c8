// The real program with a settings store it cannot parse or cannot write:
// it starts, and SIGTERM still ends it at once, with no box waiting for an
// answer. An unparseable store is kept aside and replaced by defaults.

#include "common/TrainerProcess.h"
#include "platform/LocalControl.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestBadSettings : public QObject {
    Q_OBJECT

private slots:
    void terminationNeverWaitsForABox_data();
    void terminationNeverWaitsForABox();
};

void TestBadSettings::terminationNeverWaitsForABox_data()
{
    QTest::addColumn<QByteArray>("content");  // of the settings file
    QTest::addColumn<bool>("writable");       // whether its folder can be made
    QByteArray noise(1 << 20, 0);
    QRandomGenerator generator(9);
    for (char& byte : noise)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << noise << true;
    QTest::newRow("unterminated section") << QByteArray("[Setup\nLetters=7\n") << true;
    QTest::newRow("store cannot be written") << QByteArray() << false;
}

void TestBadSettings::terminationNeverWaitsForABox()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, writable);

    QTemporaryDir runtime;
    QTemporaryDir config;
    const QString folder = config.filePath("Pardune Software");
    const QString file = folder + "/Dorvane Morse Trainer.conf";
    if (writable) {
        QVERIFY(QDir().mkpath(folder));
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(content);
    } else {
        // A plain file where the settings folder should be: no store can be
        // written there, even by root (a full disk fails the same way).
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    QProcess trainer;
    trainer.setProcessEnvironment(
        TrainerProcess::environment(config.path(), runtime.path(), "offscreen", "virtual-fast"));
    trainer.start(TrainerProcess::binary(), QStringList{});
    QVERIFY2(trainer.waitForStarted(), qPrintable(trainer.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtime.filePath(LocalControl::SocketName)), 20000);

    QCOMPARE(::kill(pid_t(trainer.processId()), SIGTERM), 0);
    const bool ended = trainer.waitForFinished(20000);
    const QString said = QString::fromLocal8Bit(trainer.readAllStandardError());
    if (!ended)
        trainer.kill();
    QVERIFY2(ended, qPrintable("SIGTERM did not end the trainer; it said: " + said));
    QCOMPARE(trainer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(trainer.exitCode(), 0);

    if (!writable) {
        QVERIFY2(said.contains("The window placement could not be saved"), qPrintable(said));
        return;
    }
    // The unreadable store is kept byte for byte and named once.
    const QString backup = file + ".unreadable";
    QFile kept(backup);
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(said));
    QVERIFY(kept.readAll() == content);
    QCOMPARE(said.count(backup), 1);
    // A fresh store took its place, saved at the close.
    QSettings fresh(file, QSettings::IniFormat);
    QCOMPARE(fresh.status(), QSettings::NoError);
    QCOMPARE(fresh.value("Setup/Letters").toInt(), 2);
}

QTEST_GUILESS_MAIN(TestBadSettings)
#include "tst_badsettings.moc"
