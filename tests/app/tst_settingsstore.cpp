// The settings the main window and the setup dialog keep: first-run defaults,
// the load order's handler side effects, a save-and-reload round trip, and
// stored values that are out of range or of the wrong kind.
#include "app/TDorvaneMainForm.h"
#include "common/Waits.h"
#include "widgets/TRadioGroup.h"
#include "common/MainWindowTestSupport.h"
#include "platform/SoundBackend.h"
#include "rig/RigKeying.h"
#include "settings/window/TConfigureForm.h"
#include "signal/MorseCode.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <climits>

using namespace MainWindowTest;

namespace {
// Collects the captions of the effective speed list in index order, so a single compare checks
// their number, order and text together.
QStringList effectiveCaptions(const TDorvaneMainForm& w)
{
    QStringList captions;
    for (int i = 0; i < w.CodeSpeedRadioGroup->Count(); ++i)
        captions << w.CodeSpeedRadioGroup->ItemCaption(i);
    return captions;
}

// Joins the display text of the session's characters in list order. The list opens with a blank
// before the lesson's own characters, so a count of 2 reads " km" and a count of 12 gives 13
// entries.
QString lesson(const Trainer& trainer)
{
    QString text;
    for (int i = 0; i < trainer.session().characterList().count(); ++i)
        text += QString::fromLatin1(trainer.session().characterList().at(i).display);
    return text;
}
}  // namespace

// Most tests put items into the store first, then make a Trainer and a main window on it, because
// the window loads while it is constructed. An item stored later misses that load; "Pause" in
// outOfRangeItems is stored late on purpose, just before the session starts.
class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the first test. firstRunDefaults later reads the recorded captions
    // through boxes().
    void initTestCase() { recordMessageBoxes(); }
    // Qt Test calls this before each test function and again before each data row, so rows cannot
    // see one another's stored items.
    void init()
    {
        wipeConfig();
        // The chirp flag is static and outlives the window that set it. Left on by one test, it
        // would let the check in storedItemsRaiseTheirHandlers pass without the handler having
        // run.
        RendererOptions::Chirp = false;
    }

    void firstRunDefaults();
    void dialogFirstRunDefaults();
    void storedItemsRaiseTheirHandlers();
    void saveAndReloadRoundTrip();
    void outOfRangeItems_data();
    void outOfRangeItems();
    void textValueReadsAsNumberAndIsWrittenBack();
    void countChangeIncludesEveryPositionAgain();
    void dialogOkStoresWhatItShows();
    void dialogCancelKeepsEverything_data();
    void dialogCancelKeepsEverything();
    void sessionLengthBeforeTheDialogIsMade_data();
    void sessionLengthBeforeTheDialogIsMade();
    void placementOffEveryScreenMovesToTheOrigin_data();
    void placementOffEveryScreenMovesToTheOrigin();
    void placementFromALargerScreenComesBackWhole_data();
    void placementFromALargerScreenComesBackWhole();
};

void SettingsStoreTest::firstRunDefaults()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QCOMPARE(w.PitchSpinner->value(), 750);
    QCOMPARE(w.CharacterCountSpinEdit->value(), 2);
    // The list index is not the speed itself: across these tests index 0 gives 15 wpm, 2 gives 25
    // and 5 gives 40.
    QCOMPARE(w.RadioGroup1->ItemIndex(), 2);
    QCOMPARE(trainer.lessonSettings().characterWpm(), 25);
    QCOMPARE(w.CodeSpeedRadioGroup->ItemIndex(), 0);
    QCOMPARE(trainer.lessonSettings().effectiveThousandths(), 1000);
    // The captions are the character speed times an effective share that drops by 125 thousandths
    // an item, with the fraction cut off: 25 * 875 / 1000 = 21.875 shows as 21, and the last, 25 *
    // 125 / 1000 = 3.125, as 3.
    QCOMPARE(effectiveCaptions(w), (QStringList{"25", "21", "18", "15", "12", "9", "6", "3"}));
    // Here too the index is not the value: index 1 means a delay of 0, and the last index, 12,
    // means 20.
    QCOMPARE(w.DisplayDelayComboBox->currentIndex(), 1);
    QCOMPARE(trainer.session().displayDelay(), 0);
    QCOMPARE(w.NoiseRadioGroup->ItemIndex(), 0);
    QCOMPARE(w.SignalRadioGroup->ItemIndex(), 7);
    // The box's own caption is the failure message, so a failing run tells which of the seven was
    // ticked.
    for (QCheckBox* box : {w.QSBCheckBox, w.ChirpCheckBox, w.HandSentCheckBox, w.QRMCheckBox,
                           w.SpeedStepCheckBox, w.PitchDitherCheckBox, w.WeightingCheckBox})
        QVERIFY2(!box->isChecked(), qPrintable(box->text()));
    QVERIFY(w.SpeedStepCheckBox->isEnabled());
    // isHidden() reports whether the widget itself was hidden, not whether its window is on the
    // screen. That is why the same question can be asked before show() in
    // storedItemsRaiseTheirHandlers.
    QVERIFY(w.QSBModeRadioGroup->isHidden());
    QVERIFY(!trainer.lessonSettings().values().useMfjOrder);
    QVERIFY(!trainer.lessonSettings().values().useCallbacks);
    QCOMPARE(trainer.rigKeying().portNumber(), 0);
    QCOMPARE(w.configureForm()->SessionLengthSpinEdit->value(), 5);
    // The 26 lowest bits set. dialogFirstRunDefaults finds the same value together with every
    // letter box from A to Z ticked, and unticking them all stores 0.
    QCOMPARE(trainer.lessonSettings().values().wordFilter, quint32(0x3FFFFFF));
    QCOMPARE(trainer.lessonSettings().values().maxWordLength, 20);
    QVERIFY(!trainer.lessonSettings().values().favourRecent);
    QVERIFY(!trainer.lessonSettings().values().singleWordOnly);
    QVERIFY(!w.SingleWordsOnly1->isChecked());
    QCOMPARE(trainer.textSources().storedChoice(TextSources::List::Words), QString("Word Files\\1000 Common Words.txt"));
    QCOMPARE(trainer.textSources().storedChoice(TextSources::List::Contacts), QString("QSO Files\\QSO.txt"));
    QCOMPARE(w.Sent->font().family(), QString("Arial"));
    QCOMPARE(w.Sent->font().pointSize(), 10);
    QVERIFY(w.Sent->font().bold());
    QCOMPARE(lesson(trainer), QString(" km"));
    QCOMPARE(w.CharacterCountSpinEdit->maximum(), 40);
    // Fewer characters than the table: the text sources stay hidden.
    QVERIFY(!w.ToolButton6->defaultAction()->isVisible());
    QVERIFY(!w.ToolButton7->defaultAction()->isVisible());
    QVERIFY(!w.ToolButton8->defaultAction()->isVisible());
    QVERIFY(w.ToolButton3->defaultAction()->isVisible());
    // Loading wrote nothing of the lesson selection.
    QCOMPARE(stored("Session1"), -12345);
    // Loading from an empty store must not raise a message box.
    QVERIFY(boxes().captions.isEmpty());
}

void SettingsStoreTest::dialogFirstRunDefaults()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    TConfigureForm* dialog = w.configureForm();
    // The dialog is shown directly here and not through SetupButtonClick, so the test hands over
    // the character count itself. It has to come before show(), as the checks below expect just
    // that many boxes to appear.
    dialog->CharacterBoxCount = w.CharacterCountSpinEdit->value();
    dialog->show();  // the showing steps read the store
    QCOMPARE(dialog->SessionLengthSpinEdit->value(), 5);
    QCOMPARE(dialog->StartingPauseSpinEdit->value(), 1);
    QVERIFY(!dialog->CallbackCheckBox->isChecked());
    QCOMPARE(dialog->ComPortRadioGroup->ItemIndex(), 0);
    QVERIFY(!dialog->MFJOrderCheckBox->isChecked());
    QVERIFY(!dialog->RecentAdditionsCheckBox->isChecked());
    QVERIFY(!dialog->WeakCharactersCheckBox->isChecked());
    QVERIFY(!dialog->SpeakResultsCheckBox->isChecked());
    QVERIFY(!dialog->MorseResultsCheckBox->isChecked());
    QCOMPARE(dialog->SpeedDitherSize->ItemIndex(), 0);
    QCOMPARE(dialog->StraightKeyFistRadioGroup->ItemIndex(), 0);
    QCOMPARE(dialog->CommonWordsGroupBox->ItemIndex(), 0);
    QCOMPARE(dialog->WordLengthSpinEdit->value(), 20);
    QCOMPARE(dialog->WordFilter, quint32(0x3FFFFFF));
    // Boxes past the lesson's count are both hidden and unticked, so they add nothing to the
    // selection that OK stores.
    for (int tag = 0; tag < TConfigureForm::CharacterBoxTotal; ++tag) {
        QCOMPARE(!dialog->CharacterBox(tag)->isHidden(), tag < 2);
        QCOMPARE(dialog->CharacterBox(tag)->isChecked(), tag < 2);
    }
    // The boxes carry the lesson's characters in lesson order, in capitals: " km" in the session
    // is K and M here.
    QCOMPARE(dialog->CharacterBox(0)->text(), QString("K"));
    QCOMPARE(dialog->CharacterBox(1)->text(), QString("M"));
    for (int tag = 0; tag < TConfigureForm::LetterBoxTotal; ++tag) {
        QCOMPARE(dialog->LetterBox(tag)->text(), QString(QChar('A' + tag)));
        QVERIFY(dialog->LetterBox(tag)->isChecked());
    }
    // Calls the OK step directly. The dialog was opened with show(), so no modal loop has to end
    // first.
    dialog->OkayButtonClick();
    QVERIFY(!dialog->isVisible());
    // The selection is a bit for each position, the first position lowest: boxes 0 and 1 ticked
    // give 1 + 2 = 3.
    QCOMPARE(stored("Session1"), 3);
    QCOMPARE(stored("Session2"), 0);
    QCOMPARE(stored("Pause"), 1);
    QCOMPARE(stored("Session"), 5);
    // -12345 is what stored() gives for an item that is not in the store, so this tells "never
    // written" apart from a written 0.
    QCOMPARE(stored("Weak Characters First"), -12345);  // never on: not written
    QCOMPARE(stored("Speak Results"), -12345);
    QCOMPARE(stored("Send Results in Morse"), -12345);
}

void SettingsStoreTest::storedItemsRaiseTheirHandlers()
{
    store("Speed", 0);  // 15 wpm: dither is not offered
    store("Delay", 3);  // applied after "Speed", so it survives
    store("QSB", 1);
    store("Chirp", 1);
    store("Straight Key", 1);
    store("Display", 5);  // never effective: "Display Delay" follows with its default
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    // The checks from here to show() look at a window that was never shown, which proves that
    // construction alone loads the items and runs their handlers.
    QCOMPARE(trainer.lessonSettings().characterWpm(), 15);
    QCOMPARE(w.CodeSpeedRadioGroup->ItemIndex(), 3);
    // Index 3 is three steps of 125 below 1000, which is 625. At 15 wpm that makes 9.375, shown as
    // the fourth caption, 9.
    QCOMPARE(trainer.lessonSettings().effectiveThousandths(), 625);
    QCOMPARE(effectiveCaptions(w), (QStringList{"15", "13", "11", "9", "7", "5", "3", "1"}));
    QVERIFY(!w.SpeedStepCheckBox->isEnabled());
    QVERIFY(!w.QSBModeRadioGroup->isHidden());
    QVERIFY(!w.QSBTypeRadioGroup->isHidden());
    QVERIFY(RendererOptions::Chirp);
    // The stored "Display" of 5 has no effect: "Display Delay" is missing, its default index 1 is
    // applied afterwards, and that index means a delay of 0.
    QCOMPARE(trainer.session().displayDelay(), 0);

    // After the first showing a pitch change returns the effective speed to Full.
    w.show();
    // The same kind of change during loading left index 3 alone, as checked above. Only once the
    // window has been shown does it reset the effective speed.
    w.PitchSpinner->setValue(800);
    QCOMPARE(w.CodeSpeedRadioGroup->ItemIndex(), 0);
    QCOMPARE(trainer.lessonSettings().effectiveThousandths(), 1000);
    QVERIFY(!w.SpeedStepCheckBox->isEnabled());  // still 15 wpm
    // Two conditions decide whether the speed step box is enabled: characters faster than 15 wpm
    // and an effective speed of Full. Index 1 meets the first while the pitch change has just met
    // the second; moving the effective speed to index 1 below breaks the second again.
    w.RadioGroup1->SetItemIndex(1);
    QVERIFY(w.SpeedStepCheckBox->isEnabled());
    w.CodeSpeedRadioGroup->SetItemIndex(1);
    QVERIFY(!w.SpeedStepCheckBox->isEnabled());
    // Straight Key runs the chirp handler, which reads the Chirp box only.
    w.HandSentCheckBox->setChecked(false);
    QVERIFY(RendererOptions::Chirp);
    w.ChirpCheckBox->setChecked(false);
    QVERIFY(!RendererOptions::Chirp);
}

void SettingsStoreTest::saveAndReloadRoundTrip()
{
    // Declared outside the block because the first window is gone by the time the second one is
    // compared with it.
    QRect placement;
    {
        // The block destroys the first window and Trainer before the second pair is made, so the
        // values checked at the end can have come through the store only.
        Trainer trainer(MainWindowTest::services());
        TDorvaneMainForm w(trainer);
        w.show();
        // Each value set here differs from its first-run default, or a lost item would go
        // unnoticed. The order matters as well: the effective speed is set after the pitch, since
        // a pitch change in a shown window puts it back to index 0.
        w.PitchSpinner->setValue(600);
        w.CharacterCountSpinEdit->setValue(12);
        w.RadioGroup1->SetItemIndex(5);
        w.CodeSpeedRadioGroup->SetItemIndex(2);
        w.DisplayDelayComboBox->setCurrentIndex(12);
        w.NoiseRadioGroup->SetItemIndex(3);
        w.SignalRadioGroup->SetItemIndex(4);
        w.QSBCheckBox->setChecked(true);
        w.QSBModeRadioGroup->SetItemIndex(1);
        w.QSBTypeRadioGroup->SetItemIndex(1);
        // The speed step box is left out because it is disabled while the effective speed is below
        // Full, as it is at index 2. The reload checks that it is still unticked.
        for (QCheckBox* box : {w.ChirpCheckBox, w.HandSentCheckBox, w.QRMCheckBox, w.PitchDitherCheckBox,
                               w.WeightingCheckBox})
            box->setChecked(true);
        w.SingleWordsOnly1->trigger();
        w.setGeometry(40, 50, 700, 560);
        // Read back instead of repeating the numbers above, as the window system may adjust a
        // requested geometry.
        placement = w.geometry();
        QVERIFY(w.close());
    }
    // The one index is written under both names. Loading goes by "Display Delay", as
    // storedItemsRaiseTheirHandlers shows.
    QCOMPARE(stored("Display"), 12);
    QCOMPARE(stored("Display Delay"), 12);
    QCOMPARE(stored("Saved", 0, "FormState"), 1);
    QCOMPARE(stored("Left", 0, "FormState"), placement.left());
    // The stored right edge is left plus width, one more than QRect::right() returns: a window at
    // 40 that is 700 wide stores 740, not 739. The placement tests below store their edges the
    // same way.
    QCOMPARE(stored("Right", 0, "FormState"), placement.left() + placement.width());
    // The count change stored the whole lesson of 12.
    QCOMPARE(stored("Session1"), 0xFFF);

    Trainer trainer(MainWindowTest::services());

    TDorvaneMainForm w(trainer);
    w.show();
    QCOMPARE(w.PitchSpinner->value(), 600);
    QCOMPARE(w.CharacterCountSpinEdit->value(), 12);
    QCOMPARE(w.RadioGroup1->ItemIndex(), 5);
    QCOMPARE(trainer.lessonSettings().characterWpm(), 40);
    QCOMPARE(w.CodeSpeedRadioGroup->ItemIndex(), 2);
    // Last item of the list, index 12, turned into its delay.
    QCOMPARE(trainer.session().displayDelay(), 20);
    QCOMPARE(w.NoiseRadioGroup->ItemIndex(), 3);
    QCOMPARE(w.SignalRadioGroup->ItemIndex(), 4);
    QVERIFY(w.QSBCheckBox->isChecked());
    QCOMPARE(w.QSBModeRadioGroup->ItemIndex(), 1);
    QCOMPARE(w.QSBTypeRadioGroup->ItemIndex(), 1);
    QVERIFY(w.ChirpCheckBox->isChecked());
    QVERIFY(w.HandSentCheckBox->isChecked());
    QVERIFY(w.QRMCheckBox->isChecked());
    QVERIFY(!w.SpeedStepCheckBox->isChecked());
    QVERIFY(w.PitchDitherCheckBox->isChecked());
    QVERIFY(w.WeightingCheckBox->isChecked());
    QVERIFY(trainer.lessonSettings().values().singleWordOnly);
    QVERIFY(w.SingleWordsOnly1->isChecked());
    // An exact match, so saving and loading again neither moves the window nor changes its size.
    QCOMPARE(w.geometry(), placement);
    // Twelve lesson characters and the leading blank.
    QCOMPARE(trainer.session().characterList().count(), 13);
}

// Each row spoils one item and leaves the others out of the store. Several values sit just past an
// end of their list: the last display delay index is 12 and the last signal index 7, so 13 and 8
// are the first ones too high.
void SettingsStoreTest::outOfRangeItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::newRow("speed above the list") << "Speed" << 14;
    QTest::newRow("effective speed negative") << "Delay" << -1;
    QTest::newRow("display delay above the list") << "Display Delay" << 13;
    QTest::newRow("display delay negative") << "Display Delay" << -5;
    QTest::newRow("noise far off") << "Noise Level" << 1000;
    QTest::newRow("signal above the list") << "Signal Level" << 8;
    QTest::newRow("fading mode") << "QSB Mode" << 2;
    QTest::newRow("fading type") << "QSB Type" << -1;
    QTest::newRow("pitch below range") << "Pitch" << 12;
    QTest::newRow("count above range") << "Letters" << 99;
}

void SettingsStoreTest::outOfRangeItems()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    store(name, value);
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    // Lists fall back to their defaults, spinners bring the value into range.
    QCOMPARE(w.RadioGroup1->ItemIndex(), 2);
    QCOMPARE(w.CodeSpeedRadioGroup->ItemIndex(), 0);
    QCOMPARE(w.DisplayDelayComboBox->currentIndex(), 1);
    QCOMPARE(trainer.session().displayDelay(), 0);
    QCOMPARE(w.NoiseRadioGroup->ItemIndex(), 0);
    QCOMPARE(w.SignalRadioGroup->ItemIndex(), 7);
    QCOMPARE(w.QSBModeRadioGroup->ItemIndex(), 0);
    QCOMPARE(w.QSBTypeRadioGroup->ItemIndex(), 0);
    // The row with 12 asks only that the pitch ends up between 350 and 1500, not at which value.
    QVERIFY(w.PitchSpinner->value() >= 350 && w.PitchSpinner->value() <= 1500);
    QVERIFY(w.CharacterCountSpinEdit->value() <= w.CharacterCountSpinEdit->maximum());
    if (name == "Letters")
        QCOMPARE(w.CharacterCountSpinEdit->value(), 40);
    // A session still runs and ends.
    store("Pause", 0);
    // The spy is connected before the start, so an end signal cannot slip past it.
    QSignalSpy ended(&w, &TDorvaneMainForm::SessionEnded);
    w.StartButtonClick();
    // Waits for at least four characters, which shows the session really sends with the corrected
    // setting and does not merely start.
    QTRY_VERIFY_WITH_TIMEOUT(trainer.session().sentCount() > 3, LongWait);
    w.StopButtonClick();
    // The end may arrive after StopButtonClick has returned, so it is waited for. The count of
    // exactly 1 also rules out a second signal by then.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    // Compared after the end, when no more is being sent: the copy text has one character for each
    // one sent.
    QCOMPARE(w.CopyText().size(), trainer.session().sentCount());
}

void SettingsStoreTest::textValueReadsAsNumberAndIsWrittenBack()
{
    // Written as text, not as a number, to check that loading converts it.
    storeString("Pitch", "600");
    storeString("Speed", "fast");  // not a number: the default
    {
        Trainer trainer(MainWindowTest::services());
        TDorvaneMainForm w(trainer);
        w.show();
        QCOMPARE(w.PitchSpinner->value(), 600);
        QCOMPARE(w.RadioGroup1->ItemIndex(), 2);
        // Closing saves the settings. The block then destroys the window before the store is read
        // again.
        QVERIFY(w.close());
    }
    IniFile ini;
    // Read both as text and as a number. The fallbacks "none" and 0 differ from 600, so a missing
    // item fails either check.
    QCOMPARE(ini.ReadString("Setup", "Pitch", "none"), QString("600"));
    QCOMPARE(ini.ReadInteger("Setup", "Pitch", 0), 600);
}

void SettingsStoreTest::countChangeIncludesEveryPositionAgain()
{
    store("Letters", 5);
    // 0x1B is 1 + 2 + 8 + 16: positions one, two, four and five. The bit worth 4 is clear, so r is
    // missing from the lesson below.
    store("Session1", 0x1B);  // the third position excluded
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QCOMPARE(lesson(trainer), QString(" kmsu"));
    w.CharacterCountSpinEdit->setValue(6);
    // Changing the count does not just add the new position's bit to the stored 0x1B, which would
    // give 0x3B. It sets all six, 0x3F, and the excluded r returns.
    QCOMPARE(stored("Session1"), 0x3F);
    QCOMPARE(stored("Session2"), 0);
    QCOMPARE(lesson(trainer), QString(" kmrsua"));
    QCOMPARE(w.configureForm()->CharacterBoxCount, 6);
    // Box tags count from 0, so tag 2 is the third position, the one that was excluded.
    QVERIFY(w.configureForm()->CharacterBox(2)->isChecked());
    // The whole table shows the text sources; one fewer hides them again.
    w.CharacterCountSpinEdit->setValue(40);
    QVERIFY(w.ToolButton6->defaultAction()->isVisible());
    QVERIFY(w.ToolButton7->defaultAction()->isVisible());
    QVERIFY(w.ToolButton8->defaultAction()->isVisible());
    QVERIFY(w.ToolButton12->isVisible());
    // 39 is one below the maximum, the nearest count at which the lesson is not the whole table.
    w.CharacterCountSpinEdit->setValue(39);
    QVERIFY(!w.ToolButton6->defaultAction()->isVisible());
    QVERIFY(!w.ToolButton13->isVisible());
}

void SettingsStoreTest::dialogOkStoresWhatItShows()
{
    // The window takes 2 as on, while the dialog's box comes up unticked. Pressing OK without
    // touching the box therefore stores 0, which is checked below.
    store("Callback", 2);  // on in the window, unticked in the dialog
    store("Session", 75);  // the spinner brings it into range
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    QVERIFY(trainer.lessonSettings().values().useCallbacks);
    w.show();
    TConfigureForm* dialog = w.configureForm();
    QCOMPARE(dialog->SessionLengthSpinEdit->value(), 60);
    // The setup sequence shows the dialog modally; a close request leaves it
    // up (Cancel and Escape: dialogCancelKeepsEverything).
    QTimer::singleShot(0, dialog, [dialog] {
        // This runs inside the modal loop that SetupButtonClick starts. It has to be queued before
        // that call, which does not return until the dialog is closed, and it must end by closing
        // the dialog itself.
        dialog->close();
        QVERIFY(dialog->isVisible());
        // Leaves box 0 as the one ticked, so "Session1" becomes 1.
        dialog->CharacterBox(1)->setChecked(false);
        dialog->MFJOrderCheckBox->setChecked(true);
        dialog->WeakCharactersCheckBox->setChecked(true);
        dialog->MorseResultsCheckBox->setChecked(true);
        dialog->CommonWordsUncheckAllButtonClick();
        dialog->OkayButton->click();
    });
    // Returns only after the queued steps have pressed OK, so everything below sees the finished
    // result.
    w.SetupButtonClick();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(stored("Callback"), 0);
    QCOMPARE(stored("Session"), 60);
    QCOMPARE(stored("Session1"), 1);
    QCOMPARE(stored("Word Filter"), 0);
    QCOMPARE(stored("Use MFJ"), 1);
    QCOMPARE(stored("Weak Characters First"), 1);
    QCOMPARE(stored("Send Results in Morse"), 1);
    QVERIFY(trainer.lessonSettings().values().weakFirst);
    // The window took the dialog's values and rebuilt the lesson in the new order.
    QVERIFY(trainer.lessonSettings().values().useMfjOrder);
    QCOMPARE(trainer.lessonSettings().values().wordFilter, quint32(0));
    // The stored selection is by position, not by character. Position one is still in and position
    // two is out, and in the other order position one is w instead of k.
    QCOMPARE(lesson(trainer), QString(" w"));
    QCOMPARE(dialog->CharacterBox(0)->text(), QString("W"));
}

// Both ways out must give the same result, so one test body serves both rows.
void SettingsStoreTest::dialogCancelKeepsEverything_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// Every kind of control changed, then Cancel or Escape: the store is left as
// it was, byte for byte, and so is what the window and the session hold, the
// live session length included; the dialog shows the stored values again.
void SettingsStoreTest::dialogCancelKeepsEverything()
{
    QFETCH(bool, escape);
    // Differs from the default of 5, so falling back to the default could not pass for keeping the
    // stored value.
    store("Session", 7);
    store("Favour Recent", 0);
    // A fixed device list gives the sound box a second entry to choose on any machine. It has to
    // be in place before the Trainer is made, and it is cleared straight afterwards so that other
    // tests do not get it.
    MainWindowTest::services().setup.outputDeviceNames = [] { return QStringList{"Virtual output", "USB headset"}; };
    Trainer trainer(MainWindowTest::services());
    MainWindowTest::services().setup = {};
    TDorvaneMainForm w(trainer);
    w.show();
    // Changing the count writes the lesson selection to the store, so it must come before the
    // values and the file are recorded for comparison.
    w.CharacterCountSpinEdit->setValue(5);
    const QString lessonBefore = lesson(trainer);
    const LessonSettings::Values before = trainer.lessonSettings().values();
    const QString chosenBefore = WaveOut::chosenOutputDevice();
    // The temporary QSettings serves only to find the path. Reading the file itself also catches
    // an item that was added or written in another form, which comparing chosen values would miss.
    // This needs a platform where the native format is a file.
    QFile settingsFile(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Pardune Software",
                                 "Dorvane Morse Trainer").fileName());
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    const QByteArray storedBefore = settingsFile.readAll();
    settingsFile.close();

    TConfigureForm* dialog = w.configureForm();
    // Set inside the queued steps, so it proves both that they ran and that the session followed
    // the spinner to 30 at once.
    bool ran = false;
    // Capturing by reference works because SetupButtonClick below keeps this function's locals
    // alive until the dialog has closed.
    QTimer::singleShot(0, dialog, [&] {
        dialog->SessionLengthSpinEdit->setValue(30);
        ran = trainer.session().parameters().sessionMinutes == 30;  // live while the dialog is open
        dialog->StartingPauseSpinEdit->setValue(9);
        dialog->CallbackCheckBox->setChecked(true);
        dialog->ComPortRadioGroup->SetItemIndex(2);
        dialog->CharacterBox(1)->setChecked(false);
        dialog->MFJOrderCheckBox->setChecked(true);
        dialog->RecentAdditionsCheckBox->setChecked(true);
        dialog->WeakCharactersCheckBox->setChecked(true);
        dialog->MorseResultsCheckBox->setChecked(true);
        dialog->SpeedDitherSize->SetItemIndex(1);
        dialog->CommonWordsUncheckAllButtonClick();
        dialog->CommonWordsGroupBox->SetItemIndex(3);
        dialog->WordLengthSpinEdit->setValue(5);
        // Picked by the item's data, so the test does not depend on its place in the list.
        dialog->SoundOutputComboBox->setCurrentIndex(dialog->SoundOutputComboBox->findData("USB headset"));
        if (escape) {
            // A real key press goes to the focused control first, which could keep Escape for
            // itself. The key is therefore sent there, and to the dialog only when no control
            // inside it has the focus.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_Escape);
        } else {
            dialog->CancelButton->click();
        }
    });
    w.SetupButtonClick();
    QVERIFY(ran);
    QVERIFY(!dialog->isVisible());
    // Cancel and Escape must both end as a rejection, not merely hide the dialog.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));

    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    QCOMPARE(settingsFile.readAll(), storedBefore);
    // The spinner had already moved the live length to 30, so cancelling has to undo it actively.
    QCOMPARE(trainer.session().parameters().sessionMinutes, 7);
    QCOMPARE(lesson(trainer), lessonBefore);
    const LessonSettings::Values after = trainer.lessonSettings().values();
    QCOMPARE(after.useMfjOrder, before.useMfjOrder);
    QCOMPARE(after.favourRecent, before.favourRecent);
    QCOMPARE(after.weakFirst, before.weakFirst);
    QCOMPARE(after.wordFilter, before.wordFilter);
    QCOMPARE(after.maxWordLength, before.maxWordLength);
    QCOMPARE(WaveOut::chosenOutputDevice(), chosenBefore);
    QCOMPARE(w.CharacterCountSpinEdit->value(), 5);
    QVERIFY(!w.ToolButton7->defaultAction()->isVisible());
    // The boxes stay live while the dialog is hidden, ticked as stored.
    QVERIFY(dialog->CharacterBox(1)->isChecked());
    QCOMPARE(dialog->SessionLengthSpinEdit->value(), 7);

    // Shown again, it holds the stored values.
    dialog->show();
    // Showing the dialog reads the store again, so none of the cancelled changes may reappear.
    QVERIFY(!dialog->MFJOrderCheckBox->isChecked());
    QCOMPARE(dialog->StartingPauseSpinEdit->value(), 1);
    QCOMPARE(dialog->WordFilter, quint32(0x3FFFFFF));
    QCOMPARE(dialog->SoundOutput(), QString());
    // Closes the dialog that was shown directly above.
    dialog->OkayButtonClick();
}

// The setup dialog is made at its first showing; until then a session takes
// its length from the store, brought into the range the dialog's field has.
void SettingsStoreTest::sessionLengthBeforeTheDialogIsMade_data()
{
    // The rows give the stored number and the length expected from it: 75 comes down to 60 and 0
    // goes up to 1, the ends of the field's range.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("minutes");
    QTest::newRow("in range") << 7 << 7;
    QTest::newRow("above") << 75 << 60;
    QTest::newRow("below") << 0 << 1;
}

void SettingsStoreTest::sessionLengthBeforeTheDialogIsMade()
{
    // Inside this function the fetched value hides the stored() helper, so the store cannot be
    // read through it here.
    QFETCH(int, stored);
    QFETCH(int, minutes);
    store("Session", stored);
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    // Has to stand before the first configureForm() call, which makes the dialog. The next line
    // then checks that the dialog's field arrives at the same number.
    QCOMPARE(trainer.session().parameters().sessionMinutes, minutes);
    QCOMPARE(w.configureForm()->SessionLengthSpinEdit->value(), minutes);
    // With the dialog made, the session follows its field, without OK being pressed.
    w.configureForm()->SessionLengthSpinEdit->setValue(3);
    QCOMPARE(trainer.session().parameters().sessionMinutes, 3);
}

void SettingsStoreTest::placementOffEveryScreenMovesToTheOrigin_data()
{
    // The QRect merely carries two corner points. Its width() would count one more than the stored
    // edges give: in the first row right minus left is 700, while width() is 701.
    QTest::addColumn<QRect>("stored");  // left, top, right, bottom as stored
    // A default QSize is invalid, which is how a row asks for the bounds check instead of an exact
    // size.
    QTest::addColumn<QSize>("size");    // empty: only bounded
    QTest::newRow("far off") << QRect(QPoint(-40000, -30000), QPoint(-40000 + 700, -30000 + 600))
                             << QSize(700, 600);
    // Right - Left does not fit in an int.
    QTest::newRow("extremes") << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)) << QSize();
    // Right lies left of Left here, so the difference is negative as well as too big for an int.
    QTest::newRow("inverted extremes") << QRect(QPoint(INT_MAX, INT_MAX), QPoint(INT_MIN, INT_MIN))
                                       << QSize();
    // On the screen, but far larger than it.
    QTest::newRow("larger than the screen") << QRect(QPoint(0, 0), QPoint(40000, 40000)) << QSize();
}

void SettingsStoreTest::placementOffEveryScreenMovesToTheOrigin()
{
    QFETCH(QRect, stored);
    QFETCH(QSize, size);
    // The names and edges are those that closing the window writes, with "Saved" at 1 as
    // saveAndReloadRoundTrip finds it.
    store("Left", stored.left(), "FormState");
    store("Top", stored.top(), "FormState");
    store("Right", stored.right(), "FormState");
    store("Bottom", stored.bottom(), "FormState");
    store("Saved", 1, "FormState");
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    // The frame is compared, not the client area, so the title bar itself must start at the
    // screen's corner.
    QCOMPARE(w.frameGeometry().topLeft(), QGuiApplication::primaryScreen()->geometry().topLeft());
    if (size.isValid()) {
        QCOMPARE(w.geometry().size(), size);
    } else {
        // Never larger than the screen has room for.
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(w.geometry().width() >= 1 && w.geometry().width() <= room.width(), qPrintable(QString::number(w.geometry().width())));
        QVERIFY2(w.geometry().height() >= 1 && w.geometry().height() <= room.height(), qPrintable(QString::number(w.geometry().height())));
    }
}

void SettingsStoreTest::placementFromALargerScreenComesBackWhole_data()
{
    // Placed by its corner on the screen, then running over its edge, as a
    // placement kept on a larger monitor does: stored as offsets from the
    // screen's room for windows (its right and bottom edge for negative
    // ones) and a size.
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QSize>("size");
    // With a room from 0 to 799, for example, the top lands at 799 - 200 = 599 and the bottom at
    // 599 + 540 = 1139, past the edge.
    QTest::newRow("over the bottom") << QPoint(40, -200) << QSize(660, 540);
    QTest::newRow("over the right") << QPoint(-300, 20) << QSize(700, 520);
    QTest::newRow("over both") << QPoint(-100, -100) << QSize(700, 560);
    // Nothing this tall fits, so this row checks that the window stands inside the room and leaves
    // out the size.
    QTest::newRow("taller than the screen, low down") << QPoint(10, 300) << QSize(700, 40000);
}

void SettingsStoreTest::placementFromALargerScreenComesBackWhole()
{
    QFETCH(QPoint, corner);
    QFETCH(QSize, size);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // A negative offset counts back from the far edge and any other forward from the near one, so
    // the rows run over the edge whatever the size of the test screen.
    const QPoint at((corner.x() < 0 ? room.right() : room.left()) + corner.x(),
                    (corner.y() < 0 ? room.bottom() : room.top()) + corner.y());
    store("Left", at.x(), "FormState");
    store("Top", at.y(), "FormState");
    store("Right", at.x() + size.width(), "FormState");
    store("Bottom", at.y() + size.height(), "FormState");
    store("Saved", 1, "FormState");
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    // The frame's margins are not dependable until the window is on the screen, and the checks
    // below measure the frame.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The status line too: the whole frame stands in the screen's room.
    QTRY_VERIFY2(room.contains(w.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(w.frameGeometry().x()).arg(w.frameGeometry().y())
                                .arg(w.frameGeometry().width()).arg(w.frameGeometry().height())
                                .arg(room.width()).arg(room.height())));
    // The status bar lies along the window's lower edge, so its bottom right corner is the point
    // most likely to fall outside. It is mapped to global coordinates because the room is given in
    // those.
    QVERIFY(room.contains(w.StatusBar1->mapToGlobal(w.StatusBar1->rect().bottomRight())));
    // Moved in, not shrunk, where it fits.
    if (size.height() < room.height())
        QCOMPARE(w.geometry().size(), size);
}

// Makes the application object and runs the slots. The moc file is included below because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
