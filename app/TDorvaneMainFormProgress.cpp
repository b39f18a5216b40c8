// After a session: checking the copy, the progress window and the drill,
// each shown over what the session journal keeps; and the lesson's
// characters shown beside the count.
#include "app/TDorvaneMainForm.h"

#include "history/HistoryStore.h"
#include "progress/LessonAdvice.h"
#include "progress/ProgressModule.h"
#include "progress/ResultSummary.h"
#include "progress/ResultsAnnouncer.h"
#include "progress/SessionJournal.h"
#include "progress/TCheckCopyForm.h"
#include "progress/TProgressForm.h"
#include "progress/TRecognitionForm.h"
#include "session/LessonSession.h"

#include <QAction>
#include <QDialog>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

QIcon progressIcon(const QColor& colour, const QString& mark)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(150));
    painter.drawRoundedRect(3, 3, 26, 26, 5, 5);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, mark);
    return QIcon(pixmap);
}

// Runs a function whenever the watched widget is resized or moved.
class GeometryWatcher : public QObject {
public:
    GeometryWatcher(QObject* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)
            changed_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

}  // namespace

void TDorvaneMainForm::ConnectProgress()
{
    QMenu* menu = menuBar()->addMenu("&Progress");
    menu->setObjectName("ProgressMenu");
    CheckCopy1 = menu->addAction(progressIcon(QColor(0, 130, 120), QStringLiteral("\u2713")), "Check Copy");
    CheckCopy1->setObjectName("CheckCopy1");
    CheckCopy1->setToolTip("Type in what you copied and see how well you did");
    CheckCopy1->setEnabled(false);
    Progress1 = menu->addAction(progressIcon(QColor(70, 70, 160), QStringLiteral("\u2197")), "Progress");
    Progress1->setObjectName("Progress1");
    Progress1->setToolTip("Your sessions so far: accuracy and characters learnt");
    ToolBar1->addSeparator();
    for (QAction* action : {CheckCopy1, Progress1}) {
        ToolBar1->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action)))
            button->setMinimumSize(48, 52);
    }
    connect(CheckCopy1, &QAction::triggered, this, &TDorvaneMainForm::CheckCopy1Click);
    connect(Progress1, &QAction::triggered, this, &TDorvaneMainForm::Progress1Click);
    InstantRecognition1 = menu->addAction("&Instant Recognition");
    InstantRecognition1->setObjectName("InstantRecognition1");
    InstantRecognition1->setToolTip("A drill of the lesson's characters, one at a time, timed from their sound to your key");
    connect(InstantRecognition1, &QAction::triggered, this, &TDorvaneMainForm::InstantRecognition1Click);
    // Check Copy follows Start: off while a session runs.
    connect(toolActions_[0], &QAction::changed, this,
            [this] { CheckCopy1->setEnabled(trainer_.journal().lastSession() && toolActions_[0]->isEnabled()); });
    // What the journal has written shows at once in an open progress window.
    SessionJournal* journal = &trainer_.journal();
    connect(journal, &SessionJournal::HistoryChanged, this, [this] {
        if (ProgressForm && ProgressForm->dialog()->isVisible())
            ProgressForm->Reload();
    });
    // The box waits until the steps of whatever failed (a session's end) are over.
    connect(
        journal, &SessionJournal::HistoryFailed, this,
        [this](const QString& text) { ShowMessage("Session History", text); }, Qt::QueuedConnection);

    // Inside the count's group but outside its layout, so nothing else moves.
    QWidget* group = CharacterCountSpinEdit->parentWidget();
    LessonLabel = new QLabel(group);
    LessonLabel->setObjectName("LessonLabel");
    LessonLabel->setTextFormat(Qt::RichText);
    LessonLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = LessonLabel->font();
    font.setPixelSize(11);
    LessonLabel->setFont(font);
    auto* watcher = new GeometryWatcher(this, [this] { PlaceLessonLabel(); });
    group->installEventFilter(watcher);
    CharacterCountSpinEdit->installEventFilter(watcher);
}

void TDorvaneMainForm::ShowLesson()
{
    if (!LessonLabel)
        return;
    QStringList characters;
    const CharacterList& lesson = trainer_.session().characterList();
    for (int i = 1; i < lesson.count(); ++i)
        characters << QString::fromLatin1(lesson.at(i).display);
    if (characters.isEmpty()) {
        ShownLesson.clear();
        LessonLabel->clear();
        LessonLabel->setToolTip({});
        LessonLabel->setAccessibleName({});
        return;
    }
    const QString newest = characters.last();
    ShownLesson = characters;
    LessonLabel->setProperty("lesson", characters.join(QString()));
    LessonLabel->setToolTip(QStringLiteral("In the lesson: %1 (newest: %2)").arg(characters.join(' '), newest));
    LessonLabel->setAccessibleName(LessonLabel->toolTip());
    PlaceLessonLabel();
}

void TDorvaneMainForm::PlaceLessonLabel()
{
    if (!LessonLabel)
        return;
    QWidget* group = LessonLabel->parentWidget();
    const QRect spin = CharacterCountSpinEdit->geometry();
    const int top = spin.bottom() + 3;
    const QRect area(4, top, group->width() - 8, group->height() - top - 3);
    LessonLabel->setGeometry(area);

    // As many characters as the space holds; when the lesson is longer its
    // newest characters are the ones shown, after an ellipsis. A character of
    // several letters ("AR") is never split across lines.
    const QStringList& lesson = ShownLesson;
    if (lesson.isEmpty())
        return;
    QFont bold = LessonLabel->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);  // bold is the wider: what fits bold fits plain
    const int lines = qMax(1, area.height() / qMax(1, metrics.lineSpacing()));
    const QString ellipsis = QStringLiteral("\u2026");
    // Lines are filled from the newest character back; each row holds indexes into the lesson.
    QList<QList<qsizetype>> rows;
    qsizetype next = lesson.size() - 1;
    while (next >= 0 && rows.size() < lines) {
        QList<qsizetype> row;
        int width = 0;
        const bool lastRow = rows.size() == lines - 1;
        while (next >= 0) {
            const int advance = metrics.horizontalAdvance(lesson[next]);
            // The top row keeps room for the ellipsis when characters remain above it.
            const int reserve = lastRow && next > 0 ? metrics.horizontalAdvance(ellipsis) : 0;
            if (!row.isEmpty() && width + advance + reserve > area.width())
                break;
            row.prepend(next);
            width += advance;
            --next;
        }
        rows.prepend(row);
    }
    // Each character is a link: a click plays it and shows its code. The
    // links look like the rest of the text.
    const QString colour = LessonLabel->palette().color(QPalette::WindowText).name();
    const auto link = [&](qsizetype index, const QString& inner) {
        return QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none\">%3</a>")
            .arg(index)
            .arg(colour, inner);
    };
    QString html;
    if (next >= 0)
        html += ellipsis;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r > 0)
            html += QStringLiteral("<br>");
        for (const qsizetype index : rows[r]) {
            const QString text = lesson[index].toHtmlEscaped();
            // The newest character, all of it: bold and underlined, not only coloured.
            if (index == lesson.size() - 1)
                html += link(index, QStringLiteral("<b><u>%1</u></b>").arg(text));
            else
                html += link(index, text);
        }
    }
    LessonLabel->setText(html);
}

// The progress window's type information lives in the module, not in the
// program; the undefined-behaviour checker's type check of this cast would
// make the program need it at link time.
#if defined(__GNUC__)
__attribute__((no_sanitize("vptr")))
#endif
TProgressForm* TDorvaneMainForm::progressForm() const
{
    // The module makes no other kind of window.
    return static_cast<TProgressForm*>(ProgressForm);
}

void TDorvaneMainForm::CheckCopy1Click()
{
    SessionJournal& journal = trainer_.journal();
    const std::optional<SessionRecord>& ended = journal.lastSession();
    if (!ended)
        return;
    if (!CheckCopyForm) {
        CheckCopyForm = new TCheckCopyForm(this);
        connect(CheckCopyForm, &TCheckCopyForm::CopyChecked, &journal, &SessionJournal::keepCheck);
        connect(CheckCopyForm, &TCheckCopyForm::CopyChecked, this, [this](const QString&, const CopyScore& score) {
            const TCheckCopyForm::Session& checked = CheckCopyForm->session();
            trainer_.resultsAnnouncer().announce(
                ResultSummary::fromCheck(score, CheckCopyForm->advice(), checked.randomGroups, checked.newest));
        });
        connect(CheckCopyForm, &TCheckCopyForm::AddNextCharacter, this, [this] {
            // As the spinner's own arrow does; its change handler follows.
            if (!CharacterCountSpinEdit->isEnabled())
                return;
            CharacterCountSpinEdit->setValue(CharacterCountSpinEdit->value() + 1);
            const CharacterList& lesson = trainer_.session().characterList();
            if (lesson.count() > 1) {
                const MorseEntry& added = lesson.at(lesson.count() - 1);
                CheckCopyForm->ShowAddedCharacter(QString::fromLatin1(added.display),
                                                  QString::fromLatin1(added.code), CharacterCountSpinEdit->value());
            }
        });
    }
    // The drill's latest word on the newest character, when it has been drilled.
    const NewestRecognition newest = journal.newestRecognition(LessonCharacters(trainer_.session().characterList()),
                                                               trainer_.settings().recognitionLimit());
    CheckCopyForm->SetSession({ended->sentText, ended->mode == SessionRecord::Mode::RandomGroups,
                               CharacterCountSpinEdit->value(), CharacterCountSpinEdit->maximum(),
                               journal.endedSessions(), newest});
    CheckCopyForm->open();
}

void TDorvaneMainForm::Progress1Click()
{
    SessionJournal& journal = trainer_.journal();
    HistoryStore* history = journal.historyForView();
    const ProgressModule* module = journal.module();
    if (!module) {
        // Said each time it is asked for; the history's own box (once per run) may come too.
        ShowMessage("Progress",
                    QStringLiteral("The progress window is not available: %1.").arg(journal.moduleProblem()));
        return;
    }
    const bool made = !ProgressForm;
    if (made)
        ProgressForm = module->progressWindow(history, this, trainer_.services().progress);
    ProgressForm->SetLesson(trainer_.progressLesson());
    if (!made)
        ProgressForm->Reload();
    QDialog* dialog = ProgressForm->dialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TDorvaneMainForm::InstantRecognition1Click()
{
    // The drill plays on the sound output as a session does; not beside one.
    if (!trainer_.isIdle() || trainer_.closing())
        return;
    // Without the module the drill still runs; its results are not kept
    // (the history's box says why).
    trainer_.journal().historyForView();
    if (!RecognitionForm) {
        RecognitionForm = new TRecognitionForm(trainer_.random(), this, trainer_.services().recognition);
        connect(RecognitionForm, &TRecognitionForm::DrillRecorded, &trainer_.journal(), &SessionJournal::keepDrill);
        connect(RecognitionForm, &TRecognitionForm::LimitChanged, this, [this](int milliseconds) {
            trainer_.setRecognitionLimit(milliseconds);
            if (ProgressForm && ProgressForm->dialog()->isVisible()) {
                ProgressForm->SetLesson(trainer_.progressLesson());
                ProgressForm->Reload();
            }
        });
        connect(RecognitionForm, &TRecognitionForm::DrillFinished, this, [this] {
            if (const RecognitionDrill* drill = RecognitionForm->drill())
                trainer_.resultsAnnouncer().announce(ResultSummary::fromDrill(drill->results(), drill->limit()));
        });
    }
    const TRecognitionForm::Lesson lesson = trainer_.drillLesson();
    RecognitionForm->show();
    RecognitionForm->raise();
    RecognitionForm->activateWindow();
    RecognitionForm->StartDrill(lesson);
}
