// The main window without a mouse: shortcuts reach their commands (and only
// while those are offered), the spinners keep their own keys, Tab walks the
// controls in reading order, and the copy area can be selected and copied
// but not changed.
#include "common/MainWindowTestSupport.h"
#include "settings/window/TConfigureForm.h"
#include "widgets/TRadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <utility>

using namespace MainWindowTest;

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void shortcutReachesItsCommand_data();
    void shortcutReachesItsCommand();
    void startAndStopFromTheKeyboard();
    void fileMenusOpenFromTheKeyboard();
    void spinnersKeepTheirKeys();
    void tabWalksTheControlsInReadingOrder();
    void arrowsMoveTheChoiceInsideAGroup();
    void copyAreaIsSelectableAndCopyableButReadOnly();
};

void KeyboardTest::init()
{
    wipeConfig();
    boxes() = Boxes{};
    recordMessageBoxes();
}

namespace {

QAction* actionOf(TDorvaneMainForm& w, const QString& name)
{
    if (name == "Record")
        return w.RecordAudioFile1;
    if (name == "Help")
        return w.HelpAction;
    if (name == "Setup")
        return w.Setup1;
    const std::map<QString, QToolButton*> buttons{{"Start", w.ToolButton3}, {"Text File", w.ToolButton6},
                                                  {"Words", w.ToolButton7}, {"QSO's", w.ToolButton8},
                                                  {"Stop", w.ToolButton4}, {"Finish", w.ToolButton10}};
    return buttons.at(name)->defaultAction();
}

}  // namespace

void KeyboardTest::shortcutReachesItsCommand_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("letters");  // lesson size; 40 holds every character
    QTest::addColumn<bool>("triggered");
    QTest::addColumn<bool>("saysWhy");  // the status line tells why nothing happens
    QTest::newRow("F5 Start") << QKeySequence(Qt::Key_F5) << "Start" << 2 << true << false;
    QTest::newRow("Ctrl+O Text File") << QKeySequence(Qt::CTRL | Qt::Key_O) << "Text File" << 40 << true << false;
    QTest::newRow("F6 Words") << QKeySequence(Qt::Key_F6) << "Words" << 40 << true << false;
    QTest::newRow("F7 QSO's") << QKeySequence(Qt::Key_F7) << "QSO's" << 40 << true << false;
    QTest::newRow("Ctrl+, Setup") << QKeySequence(Qt::CTRL | Qt::Key_Comma) << "Setup" << 2 << true << false;
    QTest::newRow("Ctrl+R Record") << QKeySequence(Qt::CTRL | Qt::Key_R) << "Record" << 2 << true << false;
    QTest::newRow("F1 Help") << QKeySequence(Qt::Key_F1) << "Help" << 2 << true << false;
    QTest::newRow("Ctrl+Q Finish") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "Finish" << 2 << true << false;
    // Commands the window does not offer at the moment stay out of reach; the
    // text sources, hidden while the lesson is partial, say why.
    QTest::newRow("Esc while idle") << QKeySequence(Qt::Key_Escape) << "Stop" << 2 << false << false;
    QTest::newRow("Ctrl+O, partial lesson") << QKeySequence(Qt::CTRL | Qt::Key_O) << "Text File" << 2 << false << true;
    QTest::newRow("F6, partial lesson") << QKeySequence(Qt::Key_F6) << "Words" << 2 << false << true;
    QTest::newRow("F7, partial lesson") << QKeySequence(Qt::Key_F7) << "QSO's" << 12 << false << true;
}

void KeyboardTest::shortcutReachesItsCommand()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, command);
    QFETCH(int, letters);
    QFETCH(bool, triggered);
    QFETCH(bool, saysWhy);
    store("Letters", letters);
    MainWindowTest::services().openFile = ([](QWidget*) { return QString(); });
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    trainer.textSources().setSourceFolder(QStringLiteral(DORVANE_SOURCE_DIR "/data"));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QAction* action = actionOf(w, command);
    QSignalSpy spy(action, &QAction::triggered);
    // The save dialog is answered at once; the setup dialog (OK its only way
    // out) and the about box are modal: leave whichever opens.
    MainWindowTest::services().saveDialog = ([](QFileDialog&) { return TDorvaneMainForm::SaveChoice{}; });
    QTimer leaver;
    QObject::connect(&leaver, &QTimer::timeout, &w, [&w] {
        if (w.configureForm()->isVisible())
            w.configureForm()->OkayButton->click();
        else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    leaver.start(10);
    w.PitchSpinner->setFocus();
    QTest::keySequence(&w, keys);
    leaver.stop();
    QCOMPARE(spy.count(), triggered ? 1 : 0);
    const QString why = QStringLiteral("Words (F6), QSO's (F7) and Text File (Ctrl+O) play once every character is in "
                                       "the lesson: it has %1 of 40. Raise Characters to 40 to use them.")
                            .arg(letters);
    QCOMPARE(w.HintPanel->text() == why, saysWhy);
    QVERIFY(trainer.isIdle() || triggered);
    w.StopButtonClick();
    MainWindowTest::services().openFile = {};
    MainWindowTest::services().saveDialog = {};
}

void KeyboardTest::startAndStopFromTheKeyboard()
{
    store("Pause", 30);  // a long countdown, so that Stop comes before any sound
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.CharacterCountSpinEdit->setFocus();
    QTest::keyClick(&w, Qt::Key_F5);
    QVERIFY(!trainer.isIdle());
    QVERIFY(w.ToolButton4->isEnabled());
    QTest::keyClick(&w, Qt::Key_Escape);
    QTRY_VERIFY(trainer.isIdle());
    QVERIFY(w.ToolButton3->isEnabled());
}

// Shift+F6 and Shift+F7 open the drop-down menus of Words and QSO's, with
// the files of their folders, only while the buttons are shown.
void KeyboardTest::fileMenusOpenFromTheKeyboard()
{
    for (int letters : {40, 2}) {
        store("Letters", letters);
        Trainer trainer(MainWindowTest::services());
        TDorvaneMainForm w(trainer);
        trainer.textSources().setSourceFolder(QStringLiteral(DORVANE_SOURCE_DIR "/data"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (auto [key, menu] : {std::pair{Qt::Key_F6, w.WordsPopupMenu}, std::pair{Qt::Key_F7, w.QSOPopupMenu}}) {
            // The menu runs modally inside the key press; the timer reads and closes it.
            QStringList shown;
            QTimer reader;
            reader.setInterval(20);
            connect(&reader, &QTimer::timeout, menu, [menu, &shown] {
                if (!menu->isVisible())
                    return;
                for (QAction* item : menu->actions())
                    shown << item->text();
                menu->close();
            });
            reader.start();
            QTest::keyClick(&w, key, Qt::ShiftModifier);
            reader.stop();
            if (letters == 2) {
                QVERIFY(shown.isEmpty());
            } else {
                QVERIFY2(shown.contains("1000 Common Words.txt") || shown.contains("QSO.txt"),
                         qPrintable(shown.join(", ")));
            }
        }
    }
}

void KeyboardTest::spinnersKeepTheirKeys()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.PitchSpinner->setValue(700);
    w.PitchSpinner->setFocus();
    QTest::keyClick(w.PitchSpinner, Qt::Key_Up);
    QTest::keyClick(w.PitchSpinner, Qt::Key_PageUp);
    QCOMPARE(w.PitchSpinner->value(), 751);
    QTest::keyClick(w.PitchSpinner, Qt::Key_PageDown);
    QTest::keyClick(w.PitchSpinner, Qt::Key_Down);
    QCOMPARE(w.PitchSpinner->value(), 700);
    QVERIFY(trainer.isIdle());
}

// New controls may come between these; the order of these stays.
void KeyboardTest::tabWalksTheControlsInReadingOrder()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QList<QWidget*> expected{w.DisplayDelayComboBox,
                                   w.PitchSpinner,
                                   w.CharacterCountSpinEdit,
                                   w.NoiseRadioGroup->Button(w.NoiseRadioGroup->ItemIndex()),
                                   w.SignalRadioGroup->Button(w.SignalRadioGroup->ItemIndex()),
                                   w.QSBCheckBox,
                                   w.RadioGroup1->Button(w.RadioGroup1->ItemIndex()),
                                   w.CodeSpeedRadioGroup->Button(w.CodeSpeedRadioGroup->ItemIndex()),
                                   w.ChirpCheckBox,
                                   w.HandSentCheckBox,
                                   w.QRMCheckBox,
                                   w.SpeedStepCheckBox,
                                   w.PitchDitherCheckBox,
                                   w.WeightingCheckBox,
                                   w.Sent};
    w.DisplayDelayComboBox->setFocus();
    QList<QWidget*> walked{QApplication::focusWidget()};
    for (int i = 0; i < 80 && walked.size() < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == walked.first())
            break;
        walked << (qobject_cast<QSpinBox*>(now ? now->parentWidget() : nullptr) ? now->parentWidget() : now);
    }
    qsizetype at = 0;
    for (QWidget* widget : walked)
        if (at < expected.size() && widget == expected[at])
            ++at;
    QVERIFY2(at == expected.size(), qPrintable(QStringLiteral("reached %1 of %2 in order; stopped before %3")
                                                   .arg(at)
                                                   .arg(expected.size())
                                                   .arg(at < expected.size() ? expected[at]->accessibleName() : "")));
    // One stop per radio group: Tab passes over its other items.
    for (TRadioGroup* group : {w.NoiseRadioGroup, w.SignalRadioGroup, w.RadioGroup1, w.CodeSpeedRadioGroup}) {
        const auto inGroup = std::count_if(walked.begin(), walked.end(),
                                           [group](QWidget* widget) { return widget->parentWidget() == group; });
        QVERIFY2(inGroup == 1, qPrintable(QStringLiteral("%1: %2 stops").arg(group->title()).arg(inGroup)));
    }
}

// Inside a group the arrows move the choice, as desktop radio groups do;
// Tab then leaves from the new choice, and comes back to it.
void KeyboardTest::arrowsMoveTheChoiceInsideAGroup()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    TRadioGroup* noise = w.NoiseRadioGroup;
    noise->SetItemIndex(0);
    noise->Button(0)->setFocus();
    QSignalSpy clicks(noise, &TRadioGroup::Click);
    QTest::keyClick(noise->Button(0), Qt::Key_Right);
    QCOMPARE(noise->ItemIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), noise->Button(1));
    QCOMPARE(clicks.count(), 1);
    QTest::keyClick(noise->Button(1), Qt::Key_Down);
    QCOMPARE(noise->ItemIndex(), 3);  // two columns: down is two items on
    QTest::keyClick(noise->Button(3), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget()->parentWidget() != noise);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), noise->Button(3));
    // A group set from the program moves its stop to the new choice.
    w.PitchSpinner->setFocus();
    noise->SetItemIndex(4);
    for (int i = 0; i < noise->Count(); ++i)
        QCOMPARE(bool(noise->Button(i)->focusPolicy() & Qt::TabFocus), i == 4);
    // Selecting nothing leaves every item clear and the first the stop.
    noise->SetItemIndex(-1);
    for (int i = 0; i < noise->Count(); ++i)
        QVERIFY(!noise->Button(i)->isChecked());
    QVERIFY(noise->Button(0)->focusPolicy() & Qt::TabFocus);
}

void KeyboardTest::copyAreaIsSelectableAndCopyableButReadOnly()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Sent->setPlainText("CQ CQ DE W1AW");
    w.WeightingCheckBox->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.Sent);
    QTest::keyClicks(w.Sent, "xyz");
    QTest::keyClick(w.Sent, Qt::Key_Delete);
    QCOMPARE(w.Sent->toPlainText(), QString("CQ CQ DE W1AW"));
    QTest::keyClick(w.Sent, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(w.Sent, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(w.Sent->textCursor().selectedText().trimmed(), QString("CQ"));
    QTest::keyClick(w.Sent, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.Sent, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("CQ CQ DE W1AW"));
    // Tab leaves the copy area instead of staying in it.
    QTest::keyClick(w.Sent, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != w.Sent);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
