// The guide through the first sessions on its own: the step it shows as
// sessions run, end and are checked, the one offer of "Hide", whom it is
// shown to, and what it keeps in the settings.
#include "guide/FirstSessionsGuide.h"
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using Step = FirstSessionsGuide::Step;
// Replays short scripts of events on a guide and compares the state it ends in. Each table row
// gives the display delay's item, the character count, the events and the expected answers; play()
// turns each word into calls on the guide, and only the state after the last event is compared.
// The second test goes through the stored settings instead, building one guide after another to
// stand for two runs. Both rest on the settings being emptied before each test and row, since the
// guide's answers outlive it. The metatype declaration lets a Step travel through the table as a
// column.
Q_DECLARE_METATYPE(FirstSessionsGuide::Step)

namespace {

// Clears only this organization and application pair, in the user's scope. The sync writes the
// emptied store out at once, so that objects made afterwards start from it.
void wipeSettings()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Pardune Software", "Dorvane Morse Trainer");
    settings.clear();
    settings.sync();
}

// One event as the trainer tells it: a session's start, its stop before it
// ended, its end (running off, then ended), a check, a control, an answer.
void play(FirstSessionsGuide& guide, const QString& event)
{
    // "count 3" splits into "count" and 3. A bare word such as "start" has no second field, so its
    // value is 0, which only "count" and "delay" would read.
    const QString what = event.section(' ', 0, 0);
    const int value = event.section(' ', 1, 1).toInt();
    if (what == "start")
        guide.sessionRunningChanged(true);
    else if (what == "stop")
        guide.sessionRunningChanged(false);
    else if (what == "end") {
        // Running goes off before the end is told; "stop" sends the first call alone, which is why
        // it leads back to Copy and not to Check.
        guide.sessionRunningChanged(false);
        guide.sessionEnded();
    } else if (what == "pass")
        guide.copyChecked(LessonAdvice::AddNextCharacter);
    else if (what == "drill")
        guide.copyChecked(LessonAdvice::DrillFirst);
    else if (what == "fail")
        guide.copyChecked(LessonAdvice::Repeat);
    else if (what == "words")
        guide.copyChecked(LessonAdvice::NoLesson);
    else if (what == "count")
        guide.characterCountChanged(value);
    else if (what == "delay")
        guide.displayDelayChanged(value);
    else if (what == "hide")
        guide.chooseHide();
    else if (what == "keep")
        guide.keepDisplayDelay();
    else if (what == "dismiss")
        guide.setDismissed(true);
    else if (what == "restore")
        guide.setDismissed(false);
    else
        QFAIL(qPrintable("unknown event " + event));
}

}  // namespace

class FirstSessionsGuideTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every data row too, so a "dismiss" or "keep" stored by one row
    // cannot reach the next.
    void init() { wipeSettings(); }
    void followsTheSessions_data();
    void followsTheSessions();
    void answersAreKeptAndTheListIsTheWindows();
};

void FirstSessionsGuideTest::followsTheSessions_data()
{
    QTest::addColumn<int>("delayItem");  // the display delay's item at start: 0 Hide, 1 "0"
    QTest::addColumn<int>("count");      // the lesson's characters at start
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("offersHide");
    QTest::addColumn<bool>("saysWhyHidden");  // while the copy is hidden, or offered to be

    QTest::newRow("a new learner") << 1 << 2 << QStringList{} << Step::Copy << true << true << true;
    QTest::newRow("copying") << 1 << 2 << QStringList{"start"} << Step::Copying << true << true << true;
    QTest::newRow("stopped in the countdown") << 1 << 2 << QStringList{"start", "stop"} << Step::Copy << true
                                              << true << true;
    QTest::newRow("ended: check, and the offer has passed")
        << 1 << 2 << QStringList{"start", "end"} << Step::Check << true << false << false;
    // From here many rows start at item 0, Hide, so no offer can arise and the step alone decides.
    // The reason for hiding is given at Copy and Copying, not once a check is due or done.
    QTest::newRow("passed") << 0 << 2 << QStringList{"start", "end", "pass"} << Step::AddNext << true << false
                            << false;
    QTest::newRow("passed, drill first") << 0 << 2 << QStringList{"start", "end", "drill"} << Step::AddNext << true
                                         << false << false;
    QTest::newRow("below 90") << 0 << 2 << QStringList{"start", "end", "fail"} << Step::Repeat << true << false
                              << false;
    // A second check of the same copy replaces the first result, with no new session between:
    // Repeat becomes AddNext.
    QTest::newRow("checked again") << 0 << 2 << QStringList{"start", "end", "fail", "pass"} << Step::AddNext << true
                                   << false << false;
    QTest::newRow("words have no lesson rule") << 0 << 2 << QStringList{"start", "end", "words"} << Step::Check
                                               << true << false << false;
    // A check counts only after a session has ended, so this pass leaves the step at Copy.
    QTest::newRow("a check with no session ended") << 0 << 2 << QStringList{"pass"} << Step::Copy << true << false
                                                   << true;
    QTest::newRow("a character joins: copy again")
        << 0 << 2 << QStringList{"start", "end", "pass", "count 3"} << Step::Copy << true << false << true;
    QTest::newRow("the next session after repeating")
        << 0 << 2 << QStringList{"start", "end", "fail", "start"} << Step::Copying << true << false << true;
    // "hide" only asks for the change; "delay 0" plays the window's part, its list moving to item
    // 0. The offer is then gone but the reason stays, as the copy is now hidden.
    QTest::newRow("Hide taken") << 1 << 2 << QStringList{"hide", "delay 0"} << Step::Copy << true << false << true;
    QTest::newRow("delay kept") << 1 << 2 << QStringList{"keep"} << Step::Copy << true << false << false;
    // Choosing from the list answers the offer as well, without either of its buttons.
    QTest::newRow("another delay chosen on the list") << 1 << 2 << QStringList{"delay 5"} << Step::Copy << true
                                                      << false << false;
    QTest::newRow("Hide already chosen: nothing to offer") << 0 << 2 << QStringList{} << Step::Copy << true
                                                           << false << true;
    QTest::newRow("dismissed") << 1 << 2 << QStringList{"dismiss"} << Step::Copy << false << false << false;
    // Putting the guide away is no answer to the offer, so it returns with the guide.
    QTest::newRow("brought back") << 1 << 2 << QStringList{"dismiss", "restore"} << Step::Copy << true << true
                                  << true;
    QTest::newRow("up to four characters") << 1 << 4 << QStringList{} << Step::Copy << true << true << true;
    // Four characters are the last guided count and five the first beyond it. The step is still
    // Copy, but nothing is shown or offered.
    QTest::newRow("past the first sessions") << 1 << 5 << QStringList{} << Step::Copy << false << false << false;
    QTest::newRow("grown past them") << 0 << 4 << QStringList{"count 5"} << Step::Copy << false << false << false;
    // Unseen, the offer is not made, so it is still to come.
    QTest::newRow("a session ended unseen keeps the offer")
        << 1 << 5 << QStringList{"start", "end", "count 2", "start", "stop"} << Step::Copy << true << true << true;
}

void FirstSessionsGuideTest::followsTheSessions()
{
    QFETCH(int, delayItem);
    QFETCH(int, count);
    QFETCH(QStringList, events);
    QFETCH(Step, step);
    QFETCH(bool, shown);
    QFETCH(bool, offersHide);
    QFETCH(bool, saysWhyHidden);
    TrainerSettings settings;
    // The settings are declared first, so they are destroyed after the guide that was given them.
    FirstSessionsGuide guide(settings, delayItem, count);
    for (const QString& event : events)
        play(guide, event);
    QCOMPARE(guide.step(), step);
    QCOMPARE(guide.shown(), shown);
    QCOMPARE(guide.offersHide(), offersHide);
    QCOMPARE(!guide.hideText().isEmpty(), saysWhyHidden);
    // Holds for every row, the unseen ones included: the text is never left blank.
    QVERIFY(guide.text().size() > 40);
    QVERIFY(guide.heading().contains("90 %"));
}

void FirstSessionsGuideTest::answersAreKeptAndTheListIsTheWindows()
{
    {
        TrainerSettings settings;
        FirstSessionsGuide guide(settings, 1, 2);
        // The spies must be connected before chooseHide(), or its signals would be missed.
        QSignalSpy asked(&guide, &FirstSessionsGuide::HideChosen);
        QSignalSpy changed(&guide, &FirstSessionsGuide::Changed);
        guide.chooseHide();
        // The window's list takes Hide; the guide writes no display delay of its own.
        QCOMPARE(asked.count(), 1);
        // At least one, as the number of repeats is not part of what is promised.
        QVERIFY(changed.count() >= 1);
        guide.setDismissed(true);
    }
    IniFile ini;
    // The fallback "unset" tells a key that was never written from one holding a value.
    QCOMPARE(ini.ReadString("Guide", "Dismissed", "unset"), QString("1"));
    QCOMPARE(ini.ReadString("Guide", "Hide Choice Made", "unset"), QString("1"));
    QCOMPARE(ini.ReadString("Setup", "Display Delay", "unset"), QString("unset"));
    QCOMPARE(TrainerSettings::DisplayDelayDefault, 1);

    // A later run: put away, and asked no more once brought back.
    TrainerSettings settings;
    // Starts at item 1 again, where a new learner would get the offer; its absence below can
    // therefore come only from the stored answer.
    FirstSessionsGuide later(settings, 1, 2);
    QVERIFY(!later.shown());
    later.setDismissed(false);
    QVERIFY(later.shown());
    QVERIFY(!later.offersHide());
    QCOMPARE(ini.ReadString("Guide", "Dismissed", "unset"), QString("0"));
}

QTEST_GUILESS_MAIN(FirstSessionsGuideTest)
#include "tst_firstsessionsguide.moc"
