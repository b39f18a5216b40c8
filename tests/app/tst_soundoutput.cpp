// The sound output choice: listed and stored by the setup dialog, taken by
// the window at start and after setup, and a gone device reported once.
#include "common/MainWindowTestSupport.h"
#include "settings/window/TConfigureForm.h"

#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

using namespace MainWindowTest;

class SoundOutputTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void defaultIsListedFirstAndChosenWhenNothingIsStored();
    void goneDeviceFallsBackWithOneMessageAndIsKept();
    void defaultDeviceStoredByNameStaysChosen();

private:
    // Runs the setup sequence; `inDialog` acts on the shown dialog before OK.
    template <typename Act>
    void runSetup(TDorvaneMainForm& w, Act inDialog)
    {
        TConfigureForm* dialog = w.configureForm();
        QTimer::singleShot(0, dialog, [dialog, inDialog] {
            inDialog(dialog);
            dialog->OkayButton->click();
        });
        w.SetupButtonClick();
    }
    static QStringList items(const QComboBox* box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
};

void SoundOutputTest::init()
{
    wipeConfig();
    boxes() = Boxes{};
    recordMessageBoxes();
}

void SoundOutputTest::defaultIsListedFirstAndChosenWhenNothingIsStored()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    trainer.soundOutput().openAtStart();
    QCOMPARE(w.StatusBar1->toolTip(), QString("Sound output: Virtual output (the system default)"));
    QStringList listed;
    int chosen = -1;
    runSetup(w, [&](TConfigureForm* dialog) {
        listed = items(dialog->SoundOutputComboBox);
        chosen = dialog->SoundOutputComboBox->currentIndex();
    });
    // The default device is "System default" itself, not listed twice.
    QCOMPARE(listed, QStringList({"System default"}));
    QCOMPARE(chosen, 0);
    IniFile ini;
    QCOMPARE(ini.ReadString("Setup", "Sound Output", "unset"), QString());
    QVERIFY(boxes().texts.isEmpty());
}

void SoundOutputTest::goneDeviceFallsBackWithOneMessageAndIsKept()
{
    storeString("Sound Output", "USB Headset");
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    trainer.soundOutput().openAtStart();
    QCOMPARE(boxes().captions, QStringList{"Sound Output"});
    QVERIFY2(boxes().texts.first().contains("\"USB Headset\" is not connected"), qPrintable(boxes().texts.first()));
    QCOMPARE(w.StatusBar1->toolTip(),
             QString("Sound output: Virtual output, the system default (\"USB Headset\" is not connected)"));

    // OK keeps the stored device for when it comes back, and says nothing again.
    QStringList listed;
    QString shown;
    runSetup(w, [&](TConfigureForm* dialog) {
        listed = items(dialog->SoundOutputComboBox);
        shown = dialog->SoundOutputComboBox->currentText();
    });
    QCOMPARE(listed, QStringList({"System default", "USB Headset (not connected)"}));
    QCOMPARE(shown, QString("USB Headset (not connected)"));
    IniFile ini;
    QCOMPARE(ini.ReadString("Setup", "Sound Output", ""), QString("USB Headset"));
    QCOMPARE(boxes().texts.size(), 1);

    // Choosing a device that is there stores it and plays on it.
    runSetup(w, [](TConfigureForm* dialog) {
        dialog->SoundOutputComboBox->setCurrentIndex(dialog->SoundOutputComboBox->findText("System default"));
    });
    QCOMPARE(IniFile().ReadString("Setup", "Sound Output", "unset"), QString());
    QCOMPARE(w.StatusBar1->toolTip(), QString("Sound output: Virtual output (the system default)"));
    QCOMPARE(boxes().texts.size(), 1);
}

// A setting that names the default device itself keeps it listed and chosen,
// so that OK stores what was there.
void SoundOutputTest::defaultDeviceStoredByNameStaysChosen()
{
    storeString("Sound Output", "Virtual output");
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    trainer.soundOutput().openAtStart();
    QStringList listed;
    QString shown;
    runSetup(w, [&](TConfigureForm* dialog) {
        listed = items(dialog->SoundOutputComboBox);
        shown = dialog->SoundOutputComboBox->currentText();
    });
    QCOMPARE(listed, QStringList({"System default", "Virtual output"}));
    QCOMPARE(shown, QString("Virtual output"));
    QCOMPARE(IniFile().ReadString("Setup", "Sound Output", ""), QString("Virtual output"));
    QVERIFY(boxes().texts.isEmpty());
}

QTEST_MAIN(SoundOutputTest)
#include "tst_soundoutput.moc"
