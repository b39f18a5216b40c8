// The learner's own characters from the setup dialog to the sound, the setup
// dialog's way out and character grid, the character editor's fields and the
// about box from the main window's menu.
#include "about/window/TAboutForm.h"
#include "alphabet/window/TDefineMorseForm.h"
#include "app/TDorvaneMainForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/MorseBursts.h"
#include "settings/window/TConfigureForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace MainWindowTest;

namespace {

void pump()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

// Keeps a copy of every buffer's samples as it is written.
class RecordingDevice : public ManualDevice {
public:
    WaveOut::Result write(WaveOut::Header* h) override
    {
        const auto* values = reinterpret_cast<const std::int16_t*>(h->data);
        samples.emplace_back(values, values + h->bufferLength / 2);
        return ManualDevice::write(h);
    }
    std::vector<std::vector<std::int16_t>> samples;
};

// The setup sequence with `inDialog` run while the dialog is up; OK ends it.
void setup(Window& w, const std::function<void(TConfigureForm*)>& inDialog)
{
    TConfigureForm* dialog = w->configureForm();
    bool ran = false;
    QTimer::singleShot(0, dialog, [&] {
        QVERIFY(dialog->isVisible());
        inDialog(dialog);
        ran = true;
        dialog->OkayButton->click();
    });
    w->SetupButtonClick();
    QVERIFY(ran);
    QVERIFY(!dialog->isVisible());
}

// "Define" with `inEditor` run while the editor is up; Finish ends it.
void define(TConfigureForm* dialog, TDefineMorseForm* editor, const std::function<void()>& inEditor)
{
    bool ran = false;
    QTimer::singleShot(0, editor, [&] {
        QVERIFY(editor->isVisible());
        inEditor();
        ran = true;
        editor->DoneButton->click();
    });
    dialog->BitBtn2->click();
    QVERIFY(ran);
    QVERIFY(!editor->isVisible());
}

// The frame's centre stands at the centre of the available screen area (rounding allowed).
void verifyCentred(QWidget* window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (frame.width() <= area.width())
        QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, qPrintable(QString::number(frame.x())));
    else
        QCOMPARE(frame.left(), area.left());
    if (frame.height() <= area.height())
        QVERIFY2(qAbs(frame.center().y() - area.center().y()) <= 1, qPrintable(QString::number(frame.y())));
    else
        QCOMPARE(frame.top(), area.top());  // too large: the title stays on the screen
}

}  // namespace

class CharacterDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        wipeConfig();
        boxes() = {};
        MainWindowTest::services().waveDevice = {};
    }
    void cleanup() { MainWindowTest::services().waveDevice = {}; }

    void definedCharacterIsTaughtAndSentFromItsCode();
    void setupDialogLeavesByOkOrCancel();
    void setupDialogOutlivesMinimiseAndMaximise();
    void characterBoxesKeepTheirCells();
    void editorFields();
    void aboutMenuOpensTheBoxEveryTime();
};

void CharacterDialogsTest::definedCharacterIsTaughtAndSentFromItsCode()
{
    auto* device = new RecordingDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
    Window w;
    QCOMPARE(w.trainer->session().characterTable().count(), 41);

    // Setup, Define, New, Finish, OK.
    setup(w, [&](TConfigureForm* dialog) {
        define(dialog, w->defineMorseForm(), [&] {
            TDefineMorseForm* editor = w->defineMorseForm();
            verifyCentred(editor);
            editor->NewButton->click();
        });
        // The boxes follow only after the dialog has closed.
        QCOMPARE(dialog->CharacterBox(40)->text(), QString());
    });
    QCOMPARE(IniFile().ReadString("MorseLetter1", "Content", "?"), QString("-.-.-"));
    QCOMPARE(IniFile().ReadString("MorseLetter1", "Display", "?"), QString("New"));
    QCOMPARE(w.trainer->session().characterTable().count(), 42);
    QCOMPARE(QByteArray(w.trainer->session().characterTable().at(41).code), QByteArray("-.-.-"));
    QCOMPARE(w->configureForm()->CharacterBox(40)->text(), QString("NEW"));
    QCOMPARE(w->CharacterCountSpinEdit->maximum(), 41);

    // With 41 characters, and only the new one ticked, the lesson is the new character.
    w->CharacterCountSpinEdit->setValue(41);
    setup(w, [](TConfigureForm* dialog) {
        QVERIFY(!dialog->CharacterBox(40)->isHidden());
        dialog->UncheckButton->click();
        dialog->CharacterBox(40)->setChecked(true);
    });
    QCOMPARE(w.trainer->session().characterList().count(), 2);
    QCOMPARE(QByteArray(w.trainer->session().characterList().at(1).display), QByteArray("New"));

    // OK stored the dialog's starting delay of at least a second: tick it away.
    w->StartButtonClick();
    for (int tick = 0; tick < 200 && device->queued() == 0; ++tick) {
        w->Timer1Timer();
        pump();
    }
    int sent = -1;
    for (int i = 0; i < 12 && sent < 0; ++i) {
        for (size_t k = 0; k < device->texts.size(); ++k)
            if (device->texts[k] == "New")
                sent = int(k);
        device->completeNext();
        pump();
    }
    QVERIFY2(sent >= 0, "the defined character was never sent");
    // Rendered from its code: dash dot dash dot dash.
    const std::vector<std::int16_t>& values = device->samples[size_t(sent)];
    const auto bursts = MorseBursts::find(values.data(), (long long)(values.size() / 2));
    QCOMPARE(int(bursts.size()), 5);
    const double dot = double(bursts[1].length);
    const int units[] = {3, 1, 3, 1, 3};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(bursts[size_t(i)].length / dot - units[i]) < 0.2, qPrintable(QString::number(i)));
    w->StopButtonClick();
    w->StopButtonClick();
}

// OK keeps the changes, Cancel and Escape drop them (what is dropped:
// tst_settingsstore); a close request from outside leaves the dialog up.
void CharacterDialogsTest::setupDialogLeavesByOkOrCancel()
{
    Window w;
    TConfigureForm* dialog = w->configureForm();
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    setup(w, [&](TConfigureForm* d) {
        verifyCentred(d);
        QVERIFY(!d->close());  // a close request: Alt+F4, the system menu, a window manager
        QVERIFY(d->isVisible());
        QCOMPARE(d->CancelButton->text(), QString("Cancel"));
        QVERIFY(d->OkayButton->isDefault() && !d->CancelButton->isDefault());
    });
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    // Escape from whichever control has the focus, then Cancel.
    for (bool escape : {true, false}) {
        bool ran = false;
        QTimer::singleShot(0, dialog, [&] {
            QVERIFY(dialog->isVisible());
            ran = true;
            if (escape) {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_Escape);
            } else {
                dialog->CancelButton->click();
            }
        });
        w->SetupButtonClick();
        QVERIFY(ran);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
}

// A window manager that offers minimise and maximise on the dialog anyway
// (they are asked for as the buttons would): the dialog comes back as it was,
// the window under it stays in sight, and after OK both are there.
void CharacterDialogsTest::setupDialogOutlivesMinimiseAndMaximise()
{
    Window w;
    setup(w, [&](TConfigureForm* d) {
        const QSize size = d->size();
        d->showMinimized();
        QTRY_VERIFY(d->isVisible() && !d->isMinimized());
        QTRY_VERIFY(w->isVisible() && !w->isMinimized());
        d->showMaximized();
        QTRY_VERIFY(!d->isMaximized());
        QTRY_COMPARE(d->size(), size);
    });
    QVERIFY(w->isVisible());
    QVERIFY(!w->isMinimized());
}

void CharacterDialogsTest::characterBoxesKeepTheirCells()
{
    Window w;
    TConfigureForm* dialog = w->configureForm();
    dialog->CharacterBoxCount = 2;
    dialog->show();
    dialog->resize(696, 700);  // room to spare below the rows
    QCoreApplication::processEvents();
    const QRect first = dialog->CharacterBox(0)->geometry();
    const QRect second = dialog->CharacterBox(1)->geometry();
    QCOMPARE(second.y(), first.y());
    QVERIFY(second.x() > first.x());
    // Top left: right under the bold instruction line.
    QLabel* line = nullptr;
    for (QLabel* label : dialog->TabSheet1->findChildren<QLabel*>())
        if (label->text() == "Uncheck characters here to remove them from a training session.")
            line = label;
    QVERIFY(line);
    QVERIFY(line->font().bold());
    const int lineBottom = line->mapTo(dialog, QPoint(0, 0)).y() + line->heightForWidth(line->width());
    const int boxTop = dialog->CharacterBox(0)->mapTo(dialog, QPoint(0, 0)).y();
    QVERIFY2(boxTop >= lineBottom && boxTop - lineBottom < 20, qPrintable(QString::number(boxTop - lineBottom)));
    // Forty boxes: the first two have not moved, and the rows of ten follow below.
    dialog->ShowCharacterBoxes(40);
    QCoreApplication::processEvents();
    QCOMPARE(dialog->CharacterBox(0)->geometry(), first);
    QCOMPARE(dialog->CharacterBox(1)->geometry(), second);
    QCOMPARE(dialog->CharacterBox(9)->geometry().y(), first.y());
    QVERIFY(dialog->CharacterBox(10)->geometry().y() > first.bottom());
    QCOMPARE(dialog->CharacterBox(10)->geometry().x(), first.x());
    QCOMPARE(dialog->CharacterBox(39)->geometry().y(), dialog->CharacterBox(30)->geometry().y());
    dialog->OkayButtonClick();
}

void CharacterDialogsTest::editorFields()
{
    Window w;
    TDefineMorseForm* editor = w->defineMorseForm();

    // Empty store: nothing to select, the fields are empty and greyed, New is offered.
    editor->show();
    QCOMPARE(editor->DefinedComboBox->count(), 0);
    QVERIFY(editor->NewButton->isEnabled());
    QVERIFY(!editor->DisplayEdit->isEnabled());
    QVERIFY(!editor->ContentEdit->isEnabled());
    QVERIFY(editor->DisplayEdit->text().isEmpty());

    editor->NewButton->click();
    editor->NewButton->click();
    QCOMPARE(editor->DefinedComboBox->count(), 2);
    QCOMPARE(editor->DefinedComboBox->currentIndex(), 1);
    QCOMPARE(editor->DisplayEdit->text(), QString("New"));
    QCOMPARE(editor->ContentEdit->text(), QString("-.-.-"));

    // The display field takes six characters; the selector shows the text as
    // typed while its items keep theirs until they are filled again.
    editor->DisplayEdit->selectAll();
    QTest::keyClicks(editor->DisplayEdit, "<ABCDE>");
    QCOMPARE(editor->DisplayEdit->text(), QString("<ABCDE"));
    QCOMPARE(editor->DefinedComboBox->currentText(), QString("<ABCDE"));
    QCOMPARE(editor->DefinedComboBox->itemText(1), QString("New"));
    editor->ContentEdit->selectAll();
    QTest::keyClicks(editor->ContentEdit, ".-.-.-.-.-.- ab");
    // Choosing the first item shows it; Delete then removes that one.
    editor->DefinedComboBox->setCurrentIndex(0);
    editor->DefinedComboBoxChange();
    QCOMPARE(editor->DisplayEdit->text(), QString("New"));
    editor->DeleteButton->click();
    QCOMPARE(editor->DefinedComboBox->count(), 1);
    QCOMPARE(editor->DefinedComboBox->itemText(0), QString("<ABCDE"));
    QCOMPARE(editor->ContentEdit->text(), QString(".-.-.-.-.-.- ab"));
    editor->close();  // the title bar's close box writes the store as Finish does
    QCOMPARE(IniFile().ReadString("MorseLetter1", "Display", "?"), QString("<ABCDE"));
    QCOMPARE(IniFile().ReadString("MorseLetter1", "Content", "?"), QString(".-.-.-.-.-.- ab"));
    QCOMPARE(IniFile().ReadString("MorseLetter2", "Content", "?"), QString("?"));

    // A full store: New is not offered until one is deleted.
    for (int n = 1; n <= 24; ++n)
        storeString("Content", "..", QStringLiteral("MorseLetter%1").arg(n));
    editor->show();
    QCOMPARE(editor->DefinedComboBox->count(), 24);
    QVERIFY(!editor->NewButton->isEnabled());
    editor->DeleteButton->click();
    QVERIFY(editor->NewButton->isEnabled());
    editor->DoneButton->click();
    QVERIFY(!editor->isVisible());
}

void CharacterDialogsTest::aboutMenuOpensTheBoxEveryTime()
{
    Window w;
    TAboutForm* about = w->aboutForm();
    for (int round = 0; round < 3; ++round) {
        about->VersionLabel->clear();
        bool shown = false;
        QString mp3Help;
        // The box is acted on once it shows, from inside its own loop, and
        // once a window manager has framed and placed it: its frame has
        // stood still for a few ticks.
        QTimer inBox;
        inBox.setInterval(5);
        QRect lastFrame;
        int still = 0;
        QObject::connect(&inBox, &QTimer::timeout, about, [&] {
            if (shown || !about->isVisible())
                return;
            const QRect frame = about->frameGeometry();
            still = frame == lastFrame ? still + 1 : 0;
            lastFrame = frame;
            if (still < 10)
                return;
            shown = true;
            verifyCentred(about);
            // "MP3 Recording" opens the MP3 help over the box.
            QTimer::singleShot(0, about, [&] {
                if (auto* help = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    mp3Help = help->windowTitle();
                    help->accept();
                }
            });
            about->Button1->click();
            about->BitBtn1->click();
        });
        inBox.start();
        // The menu item opens the box once its press has returned.
        w->About1->trigger();
        QVERIFY(!about->isVisible());
        QTRY_VERIFY(shown && !about->isVisible());
        QCOMPARE(mp3Help, QString("MP3 Recording Support"));
        QVERIFY(!about->isVisible());
        QCOMPARE(about->VersionLabel->text(), QString("Version 9.1.8"));
    }
}

QTEST_MAIN(CharacterDialogsTest)
#include "tst_characterdialogs.moc"
