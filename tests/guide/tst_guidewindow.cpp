// The first-sessions guide in the main window: under the copy area, it
// follows a real session and its check, takes "Hide" on the window's own
// list (whose items and stored default stay as they are), and stays away
// once put away until the Help menu brings it back.
#include "checking/window/TCheckCopyForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/Waits.h"
#include "guide/FirstSessionsGuide.h"
#include "guide/window/FirstSessionsGuidePanel.h"
#include "store/TrainerSettings.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

using namespace MainWindowTest;

namespace {

FirstSessionsGuidePanel* panelOf(Window& w)
{
    return w->findChild<FirstSessionsGuidePanel*>();
}

// A session of random groups, ended, and its copy checked: all of it, or its
// first group only.
void endAndCheck(Window& w, bool wholeCopy)
{
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 12, LongWait);
    w->StopButtonClick();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    w->openCheckCopy();
    TCheckCopyForm* form = w->checkCopyForm();
    const QString sent = form->session().sentText;
    form->CopyEdit->setPlainText(wholeCopy ? sent : sent.section(' ', 0, 0, QString::SectionSkipEmpty));
    form->CheckButtonClick();
}

}  // namespace

class GuideWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        wipeConfig();
        recordMessageBoxes();
        store("Pause", 0);
    }
    void offersHideOnTheWindowsOwnList_data();
    void offersHideOnTheWindowsOwnList();
    void followsASessionAndItsCheck();
    void putAwayUntilTheHelpMenuBringsItBack();
};

void GuideWindowTest::offersHideOnTheWindowsOwnList_data()
{
    QTest::addColumn<bool>("takeHide");
    QTest::addColumn<QString>("shownDelay");
    QTest::newRow("Hide taken") << true << "Hide";
    QTest::newRow("the delay kept") << false << "0";
}

void GuideWindowTest::offersHideOnTheWindowsOwnList()
{
    QFETCH(bool, takeHide);
    QFETCH(QString, shownDelay);
    {
        Window w;
        FirstSessionsGuidePanel* panel = panelOf(w);
        QVERIFY(panel && panel->isVisible());
        QVERIFY(panel->geometry().top() > w->Sent->geometry().bottom());
        QCOMPARE(w->DisplayDelayComboBox->currentText(), QString("0"));  // the stored default, shown as it is
        QVERIFY(panel->hideButton()->isVisible() && panel->keepButton()->isVisible());
        QVERIFY(panel->hideText()->text().contains("cannot read ahead"));
        (takeHide ? panel->hideButton() : panel->keepButton())->click();
        QCOMPARE(w->DisplayDelayComboBox->currentText(), shownDelay);
        QVERIFY(!panel->hideButton()->isVisible() && !panel->keepButton()->isVisible());
        // The list and the default are the window's own.
        QCOMPARE(w->DisplayDelayComboBox->count(), 13);
        QCOMPARE(w->DisplayDelayComboBox->itemText(0), QString("Hide"));
        QCOMPARE(TrainerSettings::DisplayDelayDefault, 1);
    }
    // The list's choice is kept as any change of the list is; the offer is made once.
    QCOMPARE(stored("Display Delay"), takeHide ? 0 : 1);
    Window again;
    QCOMPARE(again->DisplayDelayComboBox->currentText(), shownDelay);
    QVERIFY(panelOf(again)->isVisible());
    QVERIFY(!panelOf(again)->hideButton()->isVisible());
}

void GuideWindowTest::followsASessionAndItsCheck()
{
    Window w;
    FirstSessionsGuidePanel* panel = panelOf(w);
    QVERIFY(panel->now()->text().contains("write down on paper"));
    QVERIFY(panel->heading()->text().contains("90 %"));
    // The first session ends unanswered: the offer has been made.
    endAndCheck(w, false);
    QVERIFY(!panel->hideButton()->isVisible());
    QVERIFY2(panel->now()->text().startsWith("Below 90 %"), qPrintable(panel->now()->text()));
    w->checkCopyForm()->close();

    endAndCheck(w, true);
    QVERIFY2(panel->now()->text().startsWith("90 % or better"), qPrintable(panel->now()->text()));
    w->checkCopyForm()->AddCharacterButton->click();
    QCOMPARE(w->CharacterCountSpinEdit->value(), 3);
    QVERIFY2(panel->now()->text().startsWith("Click the newest character"), qPrintable(panel->now()->text()));
    w->checkCopyForm()->close();

    // Past the first sessions it goes by itself, and its menu item with it.
    w->CharacterCountSpinEdit->setValue(FirstSessionsGuide::GuidedCharacters + 1);
    QVERIFY(!panel->isVisible());
    QVERIFY(!panel->menuAction()->isEnabled());
}

void GuideWindowTest::putAwayUntilTheHelpMenuBringsItBack()
{
    {
        Window w;
        FirstSessionsGuidePanel* panel = panelOf(w);
        QVERIFY(w->HelpMenu->actions().contains(panel->menuAction()));
        QVERIFY(panel->menuAction()->isChecked());
        panel->dismissButton()->click();
        QVERIFY(!panel->isVisible());
        QVERIFY(!panel->menuAction()->isChecked());
    }
    Window w;
    FirstSessionsGuidePanel* panel = panelOf(w);
    QVERIFY(!panel->isVisible());
    panel->menuAction()->trigger();
    QVERIFY(panel->isVisible());
    QVERIFY(panel->menuAction()->isChecked());
}

QTEST_MAIN(GuideWindowTest)
#include "tst_guidewindow.moc"
