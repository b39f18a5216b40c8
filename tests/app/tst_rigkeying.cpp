// Rig keying in the main window: the stored port opened at start, keyed by
// the trainer's session and dropped and closed when the trainer ends mid-session;
// the device names behind the COM items in the setup dialog.
#include "app/TDorvaneMainForm.h"
#include "common/FakeSerialLines.h"
#include "common/MainWindowTestSupport.h"
#include "rig/RigKeying.h"
#include "settings/window/TConfigureForm.h"
#include "settings/window/TRigPortPicker.h"
#include "widgets/TRadioGroup.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace MainWindowTest;

namespace {
void pump()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}
}  // namespace

class RigKeyingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init();
    void cleanup();

    void endedMidSessionDropsThenCloses();
    void dialogAssignsDevicesToItems();

private:
    // A window on a hand-driven device, rig calls noted with the count of
    // buffers written and still queued at that moment.
    ManualDevice* device = nullptr;
    std::shared_ptr<SerialLog> log;
};

void RigKeyingTest::init()
{
    wipeConfig();
    boxes() = {};
    device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([this] { return std::unique_ptr<WaveOut::Device>(device); });
    log = std::make_shared<SerialLog>();
    log->note = [this] { return QString("%1/%2").arg(device->texts.size()).arg(device->queued()); };
    auto shared = log;
    MainWindowTest::services().serialLines = ([shared] { return std::make_unique<FakeSerialLines>(shared); });
    store("Pause", 0);
    store("Port", 1);
    storeString("Port Device1", "/dev/null");  // a character device: passes the device checks
}

void RigKeyingTest::cleanup()
{
    MainWindowTest::services().waveDevice = {};
    MainWindowTest::services().serialLines = {};
    MainWindowTest::services().setup = {};
}

void RigKeyingTest::endedMidSessionDropsThenCloses()
{
    // SIGINT or SIGTERM while sending: no rig may stay keyed.
    Window w;
    w->StartButtonClick();
    pump();
    w.form->CloseNow();
    QCOMPARE(log->calls.mid(2), (QStringList{"high@0/0", "low@2/2", "close@2/2"}));
}

void RigKeyingTest::dialogAssignsDevicesToItems()
{
    if (!RigPortDevices::Named)
        QSKIP("the items are the COM ports themselves here");
    store("Port", 2);
    storeString("Port Device2", "/dev/ttyACM7");
    MainWindowTest::services().setup.rigPort.portList = [] {
        return std::vector<SerialPortEntry>{{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "FT232R USB UART"}};
    };
    Window w;
    QCOMPARE(w.trainer->rigKeying().devices(), (RigPort::Devices{"/dev/null", "/dev/ttyACM7", "/dev/ttyS2", "/dev/ttyS3"}));
    TConfigureForm* dialog = w->configureForm();
    dialog->CharacterBoxCount = w->CharacterCountSpinEdit->value();
    dialog->show();  // the showing steps read the store
    TRadioGroup* items = dialog->ComPortRadioGroup;
    QCOMPARE(items->ItemIndex(), 2);
    QCOMPARE(items->ItemCaption(0), QString("None"));
    QCOMPARE(items->ItemCaption(1), QString("COM1 (/dev/null)"));
    QCOMPARE(items->ItemCaption(2), QString("COM2 (/dev/ttyACM7)"));
    // The item's own device leads when the system does not report it.
    QComboBox* list = dialog->RigPortPicker->PortDeviceComboBox;
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentText(), QString("/dev/ttyACM7"));
    QCOMPARE(list->itemText(2), QString("/dev/ttyUSB0 (FT232R USB UART)"));
    // Choose item 3, then the adapter for it.
    items->Button(3)->click();
    QCOMPARE(list->currentText(), QString("/dev/ttyS2"));
    QTest::keyClick(list, Qt::Key_Down);  // the user's choices, as activated() reports them
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentData().toString(), QString("/dev/ttyUSB0"));
    QCOMPARE(items->ItemCaption(3), QString("COM3 (/dev/ttyUSB0)"));
    items->Button(0)->click();
    QVERIFY(!list->isEnabled());
    items->Button(3)->click();
    QCOMPARE(list->currentText(), QString("/dev/ttyUSB0 (FT232R USB UART)"));
    dialog->OkayButton->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(stored("Port"), 3);
    IniFile ini;
    QCOMPARE(RigPortDevices::Read(ini),
             (RigPortDevices::List{"/dev/null", "/dev/ttyACM7", "/dev/ttyUSB0", "/dev/ttyS3"}));
    // The window keeps the port it opened until the next start.
    QCOMPARE(w.trainer->rigKeying().portNumber(), 2);
}

QTEST_MAIN(RigKeyingTest)
#include "tst_rigkeying.moc"
