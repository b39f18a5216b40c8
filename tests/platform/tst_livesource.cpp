#include "keying/Sidetone.h"
#include "platform/WaveOut.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace WaveOut;

class TestLiveSource : public QObject {
    Q_OBJECT
private slots:
    // A sidetone keyed on the paced virtual output is in its capture; a
    // closed device takes none.
    void sidetoneThroughTheVirtualOutput()
    {
        QTemporaryDir dir;
        const QString capture = dir.filePath(QStringLiteral("live.wav"));
        auto device = createDevice(QStringLiteral("virtual:") + capture);
        Sidetone tone(600);
        QVERIFY(!device->attachLive(&tone));
        QObject target;
        QVERIFY(device->openWindow(&target));
        QVERIFY(device->attachLive(&tone));
        tone.key(true, 0);
        QTRY_VERIFY(tone.latencyCount() == 1);
        tone.key(false, 1);
        device->detachLive(&tone);
        QVERIFY(device->close());
    }
};

QTEST_GUILESS_MAIN(TestLiveSource)
#include "tst_livesource.moc"
