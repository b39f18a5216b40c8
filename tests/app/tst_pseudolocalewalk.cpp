// Every window of the trainer in the pseudo-translation, on a 1024x768
// screen under a real window manager: each text a person reads is to come
// through the translation (marked "[...~~]" there) and, 40 % longer than the
// English, still to fit: no label or button clipped, no window larger than
// the screen, no button wider than its window. All that is found is listed
// in one message, window by window.
#include "about/AboutText.h"
#include "about/window/TAboutForm.h"
#include "alphabet/window/TDefineMorseForm.h"
#include "app/TDorvaneMainForm.h"
#include "checking/window/TCheckCopyForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/PrivateXServer.h"
#include "common/Waits.h"
#include "common/WindowTextWalk.h"
#include "help/window/THelpForm.h"
#include "history/SessionHistory.h"
#include "keying/window/TSendingPracticeForm.h"
#include "language/InterfaceLanguage.h"
#include "practice/window/TRecognitionForm.h"
#include "progress/window/TProgressForm.h"
#include "recording/window/TMP3RecordingForm.h"
#include "settings/window/TConfigureForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <functional>

using namespace MainWindowTest;
using WindowTextWalk::Exemption;

namespace {

const QStringList ProgramNames{QStringLiteral("Dorvane Method CW Trainer"), QStringLiteral("Dorvane Method Trainer"),
                               QStringLiteral("Dorvane Morse Trainer"), QStringLiteral("Pardune Software"),
                               QStringLiteral("Pardune")};

bool ownedBy(const QObject* owner, const char* objectName)
{
    for (const QObject* o = owner; o; o = o->parent())
        if (o->objectName() == QLatin1String(objectName))
            return true;
    return false;
}

// What the windows show that is data, not a caption, and why it stays as it is.
QList<Exemption> dataTexts()
{
    return {
        {"the program's and its maker's names are never translated",
         [](const QObject*, const QString& text) {
             QString rest = text;
             for (const QString& name : ProgramNames)
                 rest.remove(name);
             return rest != text && !WindowTextWalk::readsUntranslated(rest);
         }},
        {"the lesson's characters, and a character's code, as the learner reads them",
         [](const QObject* owner, const QString&) { return owner && owner->objectName() == "LessonLabel"; }},
        {"the names of the word lists and sample-contact files",
         [](const QObject* owner, const QString&) {
             return ownedBy(owner, "WordsPopupMenu") || ownedBy(owner, "QSOPopupMenu");
         }},
        {"a language's own name in the language list",
         [](const QObject* owner, const QString& text) {
             if (!qobject_cast<const QComboBox*>(owner))
                 return false;
             for (const InterfaceLanguage::Choice& choice : InterfaceLanguage::choices())
                 if (!choice.translated && text == QString::fromUtf8(choice.caption))
                     return true;
             return false;
         }},
        {"sound devices and serial ports are named by the system",
         [](const QObject* owner, const QString& text) {
             static const QRegularExpression port(QStringLiteral("^(COM[0-9]+ \\(/dev/[^)]*\\)|/dev/\\S+)$"));
             return (qobject_cast<const QComboBox*>(owner) && text.contains(QLatin1String("Virtual output"))) ||
                    (qobject_cast<const QAbstractButton*>(owner) || qobject_cast<const QComboBox*>(owner)) &&
                        port.match(text).hasMatch();
         }},
    };
}

// Widgets that fit what they show to their room themselves.
QList<Exemption> shortenedByThemselves()
{
    return {
        {"the lesson's characters: a long lesson shows its newest after \"…\"",
         [](const QObject* owner, const QString&) { return owner->objectName() == "LessonLabel"; }},
    };
}

// The sessions, checks, drills and sending practice Progress charts and lists.
void keepHistory()
{
    QFile::remove(SessionHistory::defaultFileName());
    SessionHistory history;
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList modes{"Random groups", "Word list", "Text file", "Random groups"};
    for (int day = 0; day < 8; ++day) {
        SessionHistory::Session session;
        session.startedAt = now.addDays(day - 9);
        session.mode = modes[day % modes.size()];
        session.characterWpm = 25;
        session.effectiveWpm = 18;
        session.characterCount = 2 + day / 2;
        session.lesson = QStringLiteral("kmrsuaptlo").left(session.characterCount);
        session.durationSeconds = 300;
        session.sentText = QStringLiteral("kmk mkk ");
        session.charactersSent = 8;
        const qint64 id = history.addSession(session);
        QVERIFY(history.storeCheck(id, "kmk mk", 70.0 + 3 * day, {{"k", 40, 30, 6, 4}, {"m", 40, 36, 2, 2}},
                                   {{"k", "r", 3}}));
    }
    using Kind = DrillKind;
    QVERIFY(history.addDrill(now.addDays(-2), 25, {{"k", 4, 3, 700}, {"m", 4, 4, 600}}, Kind::Characters, 800) > 0);
    QVERIFY(history.addDrill(now.addDays(-1), 25, {{"mark", 2, 1, 900}}, Kind::Words, 900) > 0);
    QVERIFY(history.addDrill(now.addDays(-1), 25, {{"k1mr", 2, 2, 600}}, Kind::CallSigns, 600) > 0);
    for (int i = 0; i < 3; ++i) {
        SessionHistory::SendingPractice practice;
        practice.startedAt = now.addDays(i - 4);
        practice.input = QStringLiteral("Straight key");
        practice.durationSeconds = 120;
        practice.decodedText = QStringLiteral("paris paris");
        practice.wpm = 14.0 + i;
        practice.dashToDot = 3.1;
        for (int k = 0; k < SessionHistory::SendingPractice::Kinds; ++k) {
            practice.mean[k] = 1.0 + k;
            practice.spread[k] = 0.1;
            practice.count[k] = 20;
        }
        QVERIFY(history.addSendingPractice(practice) > 0);
    }
}

// Runs `inside` while `dialog` is up in its own event loop (exec), which
// `opener` starts; `inside` closes it.
void whileUp(QWidget* dialog, const std::function<void()>& inside, const std::function<void()>& opener)
{
    bool ran = false;
    QTimer::singleShot(0, dialog, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        inside();
        ran = true;
    });
    opener();
    QVERIFY(ran);
}

}  // namespace

class PseudoLocaleWalkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        recordMessageBoxes();
        const QString folder = QStringLiteral(DORVANE_BINARY_DIR "/translations");
        QCOMPARE(InterfaceLanguage::install(*QCoreApplication::instance(), "pseudo", folder), QString("pseudo"));
    }
    void everyWindowReadsTranslatedAndFits();
};

void PseudoLocaleWalkTest::everyWindowReadsTranslatedAndFits()
{
    wipeConfig();
    store("Pause", 0);
    store("Letters", 2);  // the first sessions' guide shows
    keepHistory();
    services().openHelpPage = [](const QUrl&) { return false; };  // no browser: the help window
    services().recognition = drillWithoutSound();
    WindowTextWalk::Walker walker(dataTexts(), shortenedByThemselves());

    Window w;
    services().openHelpPage = {};
    services().recognition = {};
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    emit w->WordsPopupMenu->aboutToShow();
    emit w->QSOPopupMenu->aboutToShow();
    const QList<QMenu*> mainMenus{w->PopupMenu1, w->WordsPopupMenu, w->QSOPopupMenu};
    walker.walk("Main window", w.form.get(), mainMenus);
    if (w->TrayIcon1)
        walker.note("Main window", "TrayIcon1", "tray tooltip", w->TrayIcon1->toolTip());

    // The setup dialog, each page, and the character editor from it.
    TConfigureForm* setup = w->configureForm();
    whileUp(
        setup,
        [&] {
            walker.walk("Setup", setup);
            TDefineMorseForm* editor = w->defineMorseForm();
            whileUp(
                editor,
                [&] {
                    walker.walk("Character editor", editor);
                    editor->DoneButton->click();
                },
                [&] { setup->BitBtn2->click(); });
            setup->OkayButton->click();
        },
        [&] { w->SetupButtonClick(); });

    // About, and the MP3 help from it.
    TAboutForm* about = w->aboutForm();
    whileUp(
        about,
        [&] {
            walker.walk("About", about);
            QTimer::singleShot(0, w.form.get(), [&] {
                QVERIFY(QTest::qWaitForWindowExposed(w->MP3RecordingForm));
                walker.walk("MP3 help", w->MP3RecordingForm);
                w->MP3RecordingForm->OKButton->click();
            });
            w->ShowMp3RecordingHelp();
            about->accept();
        },
        [&] { about->exec(); });

    // The help window: the page missing (the tests' folder has none), then shown.
    w->HelpAction->trigger();
    auto* help = w->findChild<THelpForm*>();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    walker.walk("Help window, page missing", help);
    THelpForm::ShowFor(w.form.get(), AboutText::helpPagePath(QStringLiteral(DORVANE_BINARY_DIR)));
    walker.walk("Help window", help);
    help->close();

    // A session, then Check Copy: before a check, below 90 %, at 100 % with
    // the offer, and the character added.
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    walker.walk("Main window, session running", w.form.get());
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 30, LongWait);
    w->StopButtonClick();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    walker.walk("Main window, session ended", w.form.get(), mainMenus);
    const QString sent = w->CopyText();
    w->openCheckCopy();
    TCheckCopyForm* check = w->checkCopyForm();
    QVERIFY(QTest::qWaitForWindowExposed(check));
    walker.walk("Check Copy", check);
    check->CopyEdit->setPlainText(sent.left(sent.size() / 2));
    check->CheckButtonClick();
    walker.walk("Check Copy, below 90 %", check);
    check->CopyEdit->setPlainText(sent);
    check->CheckButtonClick();
    QVERIFY(check->AddCharacterButton->isVisible());
    walker.walk("Check Copy, 100 %", check);
    check->AddCharacterButton->click();
    walker.walk("Check Copy, character added", check);
    check->CloseButton->click();
    walker.walk("Main window, copy checked", w.form.get());

    // The whole lesson: the text sources join the toolbar and the setup
    // dialog shows its word page.
    w->CharacterCountSpinEdit->setValue(w->CharacterCountSpinEdit->maximum());
    QApplication::processEvents();
    walker.walk("Main window, whole lesson", w.form.get(), mainMenus);
    whileUp(
        setup,
        [&] {
            walker.walk("Setup, whole lesson", setup);
            setup->OkayButton->click();
        },
        [&] { w->SetupButtonClick(); });

    // Progress on the history kept above and this session.
    w->openProgress();
    QDialog* progress = w->progressForm()->dialog();
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    walker.walk("Progress", progress);
    progress->close();

    // Instant Recognition, each kind of drill.
    w->openInstantRecognition();
    TRecognitionForm* drill = w->recognitionForm();
    QVERIFY(QTest::qWaitForWindowExposed(drill));
    for (int kind = 0; kind < drill->KindCombo->count(); ++kind) {
        drill->KindCombo->setCurrentIndex(kind);
        walker.walk("Instant Recognition, " + drill->KindCombo->itemText(kind), drill);
    }
    drill->close();

    // Sending Practice, sending the session back, each input.
    w->sendItBackAction->trigger();
    TSendingPracticeForm* sending = w->sendingPracticeForm();
    QVERIFY(QTest::qWaitForWindowExposed(sending));
    for (int input = 0; input < sending->InputBox->count(); ++input) {
        sending->InputBox->setCurrentIndex(input);
        walker.walk("Sending Practice, " + sending->InputBox->itemText(input), sending);
    }
    sending->close();

    // Qt Test shortens a failure's message: the list goes to the log whole.
    if (!walker.findings().isEmpty())
        qInfo().noquote() << "Not translated or not fitting (window | object | what | text):" + walker.report();
    QVERIFY2(walker.findings().isEmpty(),
             qPrintable(QStringLiteral("%1 texts not translated or not fitting, listed above; by window:%2")
                            .arg(walker.findings().size())
                            .arg(walker.countsByWindow())));
}

// A 1024x768 screen of the test's own under openbox, whatever platform ctest set.
int main(int argc, char** argv)
{
    const pid_t xvfb = PrivateX::startXvfb("virtual-fast");
    if (xvfb < 0)
        return 2;
    const QByteArray config = qgetenv("XDG_CONFIG_HOME") + "/openbox-home";
    const pid_t openbox = PrivateX::spawn({"env", "XDG_CONFIG_HOME=" + config.toStdString(), "openbox", "--sm-disable"});
    bool managed = false;
    for (int i = 0; i < 300 && !managed; ++i) {
        managed = std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") == 0;
        if (!managed)
            usleep(100000);
    }
    int status = 2;
    if (!managed) {
        std::fprintf(stderr, "openbox did not take over the display within 30 seconds\n");
    } else {
        QApplication app(argc, argv);
        PseudoLocaleWalkTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    PrivateX::stop(openbox);
    PrivateX::stop(xvfb);
    return status;
}

#include "tst_pseudolocalewalk.moc"
