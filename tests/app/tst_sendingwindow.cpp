// The sending practice window on the offscreen platform, keyed from the
// keyboard with a fake clock: the keys, the timer's work and what is shown.
#include "keying/window/TSendingPracticeForm.h"
#include "keying/window/TFistChart.h"
#include "common/MainWindowTestSupport.h"
#include "keying/KeyingFixture.h"
#include "progress/SessionJournal.h"
#include "store/TrainerSettings.h"
#include "history/SessionHistory.h"
#include "progress/window/TProgressForm.h"

#include <QLineSeries>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QToolBar>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QtTest>

namespace {

using Keying::KeyEdge;
using Keying::KeyLine;

// Sends one key event to the keying area at the clock's time, after doing
// the timer's work that falls before it.
struct Keyboard {
    TSendingPracticeForm& form;
    FakeClock& clock;

    void runTo(std::int64_t time)
    {
        for (std::int64_t wake = form.practice().nextWake(); wake >= 0 && wake <= time;
             wake = form.practice().nextWake()) {
            clock.time = std::max(clock.time, wake);
            form.Wake();
            if (form.practice().nextWake() == wake)
                break;
        }
        clock.time = std::max(clock.time, time);
    }
    void send(int key, bool down, std::int64_t time, bool autoRepeat = false, const QString& text = {})
    {
        runTo(time);
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text, autoRepeat);
        QApplication::sendEvent(form.KeyArea, &event);
    }
    void rest(std::int64_t micros)
    {
        runTo(clock.time + micros);
        form.Wake();
    }
};

int keyOf(KeyLine line)
{
    return line == KeyLine::Straight ? Qt::Key_Space : line == KeyLine::Dot ? Qt::Key_Comma : Qt::Key_Period;
}

}  // namespace

class TestSendingWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { MainWindowTest::wipeConfig(); }

    // Space as a straight key: "paris paris" at 15 wpm, with the key's
    // auto-repeat (presses and releases while it is held) in every dash.
    void straightKeyFromTheKeyboard()
    {
        TrainerSettings settings;
        FakeClock clock;
        TSendingPracticeForm::Services services;
        services.clock = &clock;
        QString endedText;
        int endedSeconds = -1;
        services.practiceEnded = [&](const TSendingPracticeForm::PracticeSummary& practice) {
            endedText = practice.text;
            endedSeconds = practice.seconds;
        };
        TSendingPracticeForm form(settings, MorseCodebook::standard(), nullptr, services);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(QApplication::focusWidget(), form.KeyArea);
        Keyboard keyboard{form, clock};
        FakeStraightKey key;
        std::int64_t lastDown = 0;
        for (const KeyEdge& edge : key.edges(QStringLiteral("paris paris"), 15)) {
            if (!edge.down && edge.time - lastDown > 2 * Keying::unitAt(15)) {
                keyboard.send(Qt::Key_Space, false, lastDown + 100000, true);
                keyboard.send(Qt::Key_Space, true, lastDown + 100000, true);
            }
            if (edge.down)
                lastDown = edge.time;
            keyboard.send(Qt::Key_Space, edge.down, edge.time);
        }
        keyboard.rest(2000000);
        QCOMPARE(form.decodedText(), QStringLiteral("paris paris "));
        QCOMPARE(form.practice().statistics().measure(KeyedInterval::Kind::Dash).count, 8);
        QCOMPARE(qRound(form.practice().statistics().wpm()), 15);
        QCOMPARE(form.FistChart->summary(), QStringLiteral("Speed 15.0 wpm, dash 3.0 times a dot"));
        QVERIFY(form.AdviceLabel->text().startsWith(QStringLiteral("Your timing is good")));
        // The paddle's keys do nothing to a straight key.
        keyboard.send(Qt::Key_Comma, true, clock.time + 1000);
        keyboard.send(Qt::Key_Comma, false, clock.time + 100000);
        keyboard.rest(2000000);
        QCOMPARE(form.decodedText(), QStringLiteral("paris paris "));
        // Clear ends the practice and starts an empty one.
        form.ClearButton->click();
        QCOMPARE(endedText, QStringLiteral("paris paris "));
        QCOMPARE(endedSeconds, 7);  // 93 units at 80 ms from the first key-down to the last key-up
        QCOMPARE(form.decodedText(), QString());
    }

    // The paddle keys through the keyer: a squeeze keys "c" in mode A, and
    // the choices are kept in the settings.
    void paddleFromTheKeyboard_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("letGo");
        QTest::addColumn<QString>("text");
        QTest::newRow("A") << 0 << 10.5 << "c ";
        QTest::newRow("B") << 1 << 8.0 << "c ";
        QTest::newRow("B one more") << 1 << 10.5 << "[-.-.-] ";
    }
    void paddleFromTheKeyboard()
    {
        QFETCH(int, mode);
        QFETCH(double, letGo);
        TrainerSettings settings;
        FakeClock clock;
        TSendingPracticeForm::Services services;
        services.clock = &clock;
        MorseCodebook book;  // the letters only: the extra dot shows as a code
        for (const MorseEntry& entry : LearningOrder::of(false))
            book.add(QString::fromLatin1(entry.code), QString::fromLatin1(entry.display));
        TSendingPracticeForm form(settings, book, nullptr, services);
        form.InputBox->setCurrentIndex(TSendingPracticeForm::KeyboardPaddle);
        form.ModeBox->setCurrentIndex(mode);
        form.SpeedSpin->setValue(25);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Keyboard keyboard{form, clock};
        const std::int64_t unit = Keying::unitAt(25);
        const std::int64_t t0 = 1000000;
        const std::int64_t release = t0 + std::int64_t(letGo * double(unit));
        keyboard.send(keyOf(KeyLine::Dash), true, t0);
        keyboard.send(Qt::Key_Space, true, t0 + unit / 2);  // the straight key does nothing to a paddle
        keyboard.send(keyOf(KeyLine::Dot), true, t0 + unit);
        keyboard.send(keyOf(KeyLine::Dot), true, t0 + 2 * unit, true);  // a repeat is no new press
        keyboard.send(keyOf(KeyLine::Dot), false, release);
        keyboard.send(keyOf(KeyLine::Dash), false, release);
        keyboard.rest(2000000);
        QTEST(form.decodedText(), "text");
        QCOMPARE(settings.sendingInput(), int(TSendingPracticeForm::KeyboardPaddle));
        QCOMPARE(settings.keyerMode(), mode);
        QCOMPARE(settings.keyerSpeed(), 25);
    }

    // Opened from the main window's menu and toolbar: the sidetone plays on
    // the output; the serial choices say what is missing.
    void openedFromTheMainWindow()
    {
        Trainer trainer(MainWindowTest::services());
        TDorvaneMainForm main(trainer);
        main.show();
        main.move(100, 50);
        QVERIFY(main.sendingPracticeAction);
        QVERIFY(main.sendItBackAction);
        QVERIFY(!main.sendItBackAction->isEnabled());  // no session has ended yet
        QVERIFY(main.ToolBar1->actions().contains(main.sendingPracticeAction));
        QCOMPARE(main.sendingPracticeAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        main.sendingPracticeAction->trigger();
        TSendingPracticeForm* form = main.sendingPracticeForm();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Over the main window, not at the screen's corner.
        QVERIFY2(main.frameGeometry().contains(form->frameGeometry().center()) && form->pos() != QPoint(0, 0),
                 qPrintable(QStringLiteral("main %1,%2 %3x%4, practice at %5,%6")
                                .arg(main.x()).arg(main.y()).arg(main.width()).arg(main.height())
                                .arg(form->x()).arg(form->y())));
        QVERIFY(form->sidetoneAttached());
        form->SidetoneCheck->setChecked(false);
        QVERIFY(!form->sidetoneAttached());
        form->InputBox->setCurrentIndex(TSendingPracticeForm::SerialKey);
        QVERIFY(!form->serialRunning());
        QVERIFY2(form->StatusLabel->text().contains(QStringLiteral("Rig Control Port")),
                 qPrintable(form->StatusLabel->text()));
        form->close();
        main.sendingPracticeAction->trigger();
        QCOMPARE(main.sendingPracticeForm(), form);
        QVERIFY(form->isVisible());
    }

    // Every control a Tab stop in reading order, the decoded text read-only
    // but reachable (Tab leaves it again), the lists named by their labels;
    // Esc and Close close the window, and the practice is kept.
    void keyboardAndScreenReader_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Close") << false;
    }
    void keyboardAndScreenReader()
    {
        QFETCH(bool, byEscape);
        TrainerSettings settings;
        settings.setSendingInput(TSendingPracticeForm::KeyboardPaddle);  // the keyer mode offered too
        FakeClock clock;
        TSendingPracticeForm::Services services;
        services.clock = &clock;
        QString kept;
        services.practiceEnded = [&](const TSendingPracticeForm::PracticeSummary& practice) { kept = practice.text; };
        TSendingPracticeForm form(settings, MorseCodebook::standard(), nullptr, services);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        for (const auto& [box, name] : {std::pair{form.InputBox, "Key"}, std::pair{form.ModeBox, "Keyer mode"}}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(face->text(QAccessible::Name), QString(name));
            QCOMPARE(face->text(QAccessible::Value), box->currentText());
        }
        QCOMPARE(QApplication::focusWidget(), form.KeyArea);
        QList<QWidget*> walked;
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget();
        }
        const QList<QWidget*> expected{form.DecodedText, form.CloseButton, form.InputBox,
                                       form.ModeBox,     form.SpeedSpin,   form.SidetoneCheck,
                                       form.RigCheck,    form.ClearButton, form.KeyArea};
        QCOMPARE(walked, expected);  // the Score button is hidden until a text is sent back
        QVERIFY(form.DecodedText->isReadOnly());
        QVERIFY(form.DecodedText->textInteractionFlags() & Qt::TextSelectableByKeyboard);

        Keyboard keyboard{form, clock};
        keyboard.send(Qt::Key_Comma, true, 1000);
        keyboard.send(Qt::Key_Comma, false, 30000);
        keyboard.rest(2000000);
        QCOMPARE(form.decodedText(), QStringLiteral("e "));
        if (byEscape)
            QTest::keyClick(form.KeyArea, Qt::Key_Escape);
        else
            form.CloseButton->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(kept, QStringLiteral("e "));
    }

    void decodedTextAsACopy_data()
    {
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<QString>("copy");
        QTest::newRow("plain") << "cq de k " << "cq de k ";
        QTest::newRow("prosigns") << "<BT> r <AR>" << "BT r AR";  // scored without regard to case
        QTest::newRow("unknown code") << "ab[..--.-]c" << QStringLiteral("ab\uFFFDc");
    }
    void decodedTextAsACopy()
    {
        QFETCH(QString, decoded);
        QTEST(TSendingPracticeForm::AsCopy(decoded), "copy");
    }

    // The session's text keyed back and scored as a copy is: the prosign
    // sent as "^BT" counts as keyed, one wrong letter costs one character.
    void sendItBack()
    {
        TrainerSettings settings;
        FakeClock clock;
        TSendingPracticeForm::Services services;
        services.clock = &clock;
        TSendingPracticeForm form(settings, MorseCodebook::standard(), nullptr, services);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.SendBack(QStringLiteral("kmr ^BT mrk\n"));
        QVERIFY(form.ScoreButton->isVisible());
        QCOMPARE(form.SendBackBox->toPlainText(), QStringLiteral("Send it back: kmr BT mrk"));
        Keyboard keyboard{form, clock};
        FakeStraightKey key;
        for (const KeyEdge& edge : key.edges(QStringLiteral("kmr <BT> mrx"), 15))
            keyboard.send(Qt::Key_Space, edge.down, edge.time);
        keyboard.rest(100000);  // the last character not yet ended: Score ends it
        clock.time += 1000000;
        form.ScoreButton->click();
        QCOMPARE(form.decodedText(), QStringLiteral("kmr <BT> mrx "));
        QCOMPARE(form.ScoreLabel->text(), QStringLiteral("90.0 %: 9 of 10 characters right, 1 wrong, 0 missed, 0 extra."));
        form.SendBack(QString());
        QVERIFY(!form.ScoreButton->isVisible());
    }

    // A practice ended by closing the window is kept in the history and
    // charted in Progress.
    void keptInTheHistory()
    {
        FakeClock clock;
        MainWindowTest::services().sending.clock = &clock;
        Trainer trainer(MainWindowTest::services());
        TDorvaneMainForm main(trainer);
        main.show();
        main.sendingPracticeAction->trigger();
        TSendingPracticeForm* form = main.sendingPracticeForm();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->SpeedSpin->setValue(20);  // where the decoder starts
        Keyboard keyboard{*form, clock};
        FakeStraightKey key;
        key.characterSpace = 2.0;
        for (const KeyEdge& edge : key.edges(QStringLiteral("test test"), 20))
            keyboard.send(Qt::Key_Space, edge.down, edge.time);
        keyboard.rest(2000000);
        QCOMPARE(form->decodedText(), QStringLiteral("test test "));
        form->close();
        MainWindowTest::services().sending.clock = nullptr;
        QVERIFY(trainer.journal().history());
        const QList<SessionHistory::SendingPractice> kept = trainer.journal().history()->sendingPractices();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].decodedText, QStringLiteral("test test "));
        QCOMPARE(kept[0].input, QStringLiteral("Straight key"));
        QCOMPARE(qRound(kept[0].wpm), 20);
        QCOMPARE(qRound(kept[0].mean[3] * 10), 20);  // the character spaces, in tenths of a unit
        main.progressAction->trigger();
        QVERIFY(main.progressForm());
        QCOMPARE(main.progressForm()->SendingSpeedSeries->count(), 1);
        QCOMPARE(main.progressForm()->CharacterSpaceSeries->at(0).y(), kept[0].mean[3]);
        main.progressForm()->close();

        // One still open when the trainer closes is kept as well, and the
        // window goes before the rig port it reads.
        main.sendingPracticeAction->trigger();
        const std::int64_t later = clock.time;
        for (const KeyEdge& edge : key.edges(QStringLiteral("e"), 20))
            keyboard.send(Qt::Key_Space, edge.down, later + edge.time);
        keyboard.rest(2000000);
        main.CloseNow();
        QVERIFY(!main.sendingPracticeForm());
        QCOMPARE(trainer.journal().history()->sendingPractices().size(), 2);
        QCOMPARE(trainer.journal().history()->sendingPractices().last().decodedText, QStringLiteral("e "));
    }
};

QTEST_MAIN(TestSendingWindow)
#include "tst_sendingwindow.moc"
