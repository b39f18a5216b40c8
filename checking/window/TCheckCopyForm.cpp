#include "checking/window/TCheckCopyForm.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QString shown(QChar c)
{
    if (c == QLatin1Char(' '))
        return QStringLiteral("\u2423");  // open box: a word space
    return QString(c).toHtmlEscaped();
}

// a and b mixed, `share` of b.
QColor blend(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

double relativeLuminance(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Between the lighter and the darker colour's relative luminance, each plus
// 0.05; text reads at 4.5 to 1 and more (the common rule for text).
double contrast(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a) + 0.05;
    const double lb = relativeLuminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// `colour`, moved towards the palette's text colour as far as it takes to
// read on `background`, and past it when that is not enough.
QColor readable(const QColor& colour, const QColor& background, const QColor& text)
{
    QColor shown = colour;
    for (int step = 1; step <= 10 && contrast(shown, background) < 4.5; ++step)
        shown = blend(colour, text, step / 10.0);
    // A dim text colour on a tinted box: on to white or black, away from the box.
    const QColor extreme = background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 10 && contrast(shown, background) < 4.5; ++step)
        shown = blend(text, extreme, step / 10.0);
    return shown;
}

struct MarkColours {
    QString wrong, wrongBackground, missed, missedBackground, extra;
};

// Every mark from the text area's own roles, Base under the text and Text on
// it: red and orange of the palette's lightness, and each readable on its box.
MarkColours markColours(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const bool dark = base.lightness() < 128;
    const QColor wrongBackground = dark ? blend(base, QColor(255, 64, 64), 0.28) : QColor(0xff, 0xde, 0xde);
    // A missed character is read in full: the line through it is its mark,
    // the shaded box helps the eye find it.
    const QColor missedBackground = blend(base, text, 0.16);
    MarkColours c;
    c.wrong = readable(dark ? QColor(0xff, 0x80, 0x80) : QColor(0xc0, 0, 0), wrongBackground, text).name();
    c.wrongBackground = wrongBackground.name();
    c.missed = readable(text, missedBackground, text).name();
    c.missedBackground = missedBackground.name();
    c.extra = readable(dark ? QColor(0xff, 0xb0, 0x60) : QColor(0xb3, 0x59, 0), base, text).name();
    return c;
}

// Ctrl+Enter checks the copy from the copy field itself: the field takes the
// key before any shortcut can compete for it.
class CheckKeyFilter : public QObject {
public:
    CheckKeyFilter(QObject* parent, std::function<void()> check) : QObject(parent), check_(std::move(check)) {}
    static bool isCheckKey(const QKeyEvent* key)
    {
        return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
               (key->modifiers() & Qt::ControlModifier);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && isCheckKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && isCheckKey(static_cast<QKeyEvent*>(event))) {
            check_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> check_;
};

QString named(QChar c)
{
    return c == QLatin1Char(' ') ? QCoreApplication::translate("TCheckCopyForm", "word space") : QString(c);
}

// The copy field. A paste or a drop is measured before the field takes it:
// laying out megabytes of text holds the window for seconds, only for the
// copy to be refused when it is checked.
class CopyField : public QPlainTextEdit {
public:
    // Given the whole copy the insertion would leave; true lets it in.
    using Admit = std::function<bool(const QString& resulting)>;
    CopyField(QWidget* parent, Admit admit) : QPlainTextEdit(parent), admit_(std::move(admit)) {}

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source && source->hasText()) {
            const QTextCursor cursor = textCursor();
            QString resulting = toPlainText();
            resulting.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(),
                              source->text());
            if (!admit_(resulting))
                return;
        }
        QPlainTextEdit::insertFromMimeData(source);
    }

private:
    Admit admit_;
};

}  // namespace

TCheckCopyForm::TCheckCopyForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("CheckCopyForm");
    setWindowTitle(tr("Check Copy"));
    resize(640, 520);
    auto* column = new QVBoxLayout(this);

    auto* prompt = new QLabel(tr("Type or paste what you copied, then press Check (Ctrl+Enter):"), this);
    column->addWidget(prompt);
    CopyEdit = new CopyField(this, [this](const QString& resulting) {
        const QString reason = CopyRefusal(resulting);
        if (!reason.isEmpty())
            AccuracyLabel->setText(tr("Not pasted.") + QLatin1Char(' ') + reason);
        return reason.isEmpty();
    });
    CopyEdit->setObjectName("CopyEdit");
    CopyEdit->setTabChangesFocus(true);
    CopyEdit->setAccessibleName(tr("Your copy"));
    CopyEdit->setAccessibleDescription(tr("Type or paste what you copied; Ctrl+Enter checks it"));
    prompt->setBuddy(CopyEdit);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(13);
    CopyEdit->setFont(fixed);
    column->addWidget(CopyEdit, 1);

    auto* checkRow = new QHBoxLayout;
    CheckButton = new QPushButton(tr("&Check"), this);
    CheckButton->setDefault(false);
    CheckButton->setAccessibleDescription(tr("Compare your copy with the text that was sent (Ctrl+Enter)"));
    checkRow->addWidget(CheckButton);
    AccuracyLabel = new QLabel(this);
    AccuracyLabel->setObjectName("AccuracyLabel");
    // Wrapped, so that a long result grows the dialog downwards, never sideways.
    AccuracyLabel->setWordWrap(true);
    QFont big = AccuracyLabel->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    AccuracyLabel->setFont(big);
    checkRow->addWidget(AccuracyLabel, 1);
    column->addLayout(checkRow);
    CountsLabel = new QLabel(this);
    CountsLabel->setObjectName("CountsLabel");
    CountsLabel->setWordWrap(true);
    column->addWidget(CountsLabel);

    // How the figure above is made, with the numbers of this check.
    CountingLabel = new QLabel(this);
    CountingLabel->setObjectName("CountingLabel");
    CountingLabel->setWordWrap(true);
    column->addWidget(CountingLabel);

    // One line per mark, so no mark's explanation breaks in the middle.
    LegendLabel = new QLabel(this);
    LegendLabel->setObjectName("LegendLabel");
    column->addWidget(LegendLabel);
    MarkedText = new QTextBrowser(this);
    MarkedText->setObjectName("MarkedText");
    MarkedText->setAccessibleName(tr("Sent text, marked"));
    MarkedText->setAccessibleDescription(tr("The sent text with each mistake marked"));
    fixed.setPointSize(15);
    MarkedText->setFont(fixed);
    column->addWidget(MarkedText, 2);

    MistakesLabel = new QLabel(this);
    MistakesLabel->setObjectName("MistakesLabel");
    MistakesLabel->setWordWrap(true);
    MistakesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(MistakesLabel);

    auto* adviceRow = new QHBoxLayout;
    AdviceLabel = new QLabel(this);
    AdviceLabel->setObjectName("AdviceLabel");
    AdviceLabel->setWordWrap(true);
    adviceRow->addWidget(AdviceLabel, 1);
    AddCharacterButton = new QPushButton(tr("&Add the next character"), this);
    AddCharacterButton->hide();
    adviceRow->addWidget(AddCharacterButton);
    AddCharacterButton->setAccessibleDescription(tr("Raise the lesson's character count by one"));
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setAccessibleDescription(tr("Close this window"));
    adviceRow->addWidget(CloseButton);
    column->addLayout(adviceRow);

    connect(CheckButton, &QPushButton::clicked, this, &TCheckCopyForm::CheckButtonClick);
    // Enter alone starts a new line of the copy.
    CopyEdit->installEventFilter(new CheckKeyFilter(this, [this] { CheckButtonClick(); }));
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &TCheckCopyForm::CheckButtonClick);
    connect(AddCharacterButton, &QPushButton::clicked, this, &TCheckCopyForm::AddCharacterButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    ShowMarks();
}

void TCheckCopyForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A theme changed while the window is open: the marks take its colours,
    // once the labels and the marked text have theirs (they are told after the window).
    if (event->type() == QEvent::PaletteChange && LegendLabel)
        QMetaObject::invokeMethod(this, &TCheckCopyForm::ShowMarks, Qt::QueuedConnection);
}

void TCheckCopyForm::ShowMarks()
{
    // The legend's samples as the marks look, read on the window's own background.
    QPalette window = LegendLabel->palette();
    window.setColor(QPalette::Base, window.color(QPalette::Window));
    window.setColor(QPalette::Text, window.color(QPalette::WindowText));
    const MarkColours c = markColours(window);
    LegendLabel->setText(
        tr("Right: plain<br>"
           "Wrong: <span style=\"color:%1; background-color:%2;\"><u><b>underlined</b></u></span>, "
           "with what you wrote after it<br>"
           "Missed: <span style=\"color:%3; background-color:%4;\"><s>struck through</s></span><br>"
           "Extra: <span style=\"color:%5;\">[in brackets]</span><br>"
           "\u2423 is a word space")
            .arg(c.wrong, c.wrongBackground, c.missed, c.missedBackground, c.extra));
    if (Score.sentLength() > 0)
        MarkedText->setHtml(markedHtml(Score, MarkedText->palette()));
}

void TCheckCopyForm::SetSession(const Session& session)
{
    // The same session again keeps what the learner typed and found.
    const bool same = session.serial == Current.serial && session.sentText == Current.sentText &&
                      session.randomGroups == Current.randomGroups;
    Current = session;
    if (same)
        return;
    Score = CopyScore();
    Advice = LessonAdvice::NoLesson;
    CopyEdit->clear();
    MarkedText->clear();
    AccuracyLabel->clear();
    CountsLabel->clear();
    CountingLabel->clear();
    MistakesLabel->clear();
    AdviceLabel->clear();
    AddCharacterButton->hide();
    CopyEdit->setFocus();
}

void TCheckCopyForm::CheckButtonClick()
{
    const QString copy = CopyEdit->toPlainText();
    if (CopyScore::normalised(Current.sentText).isEmpty()) {
        AccuracyLabel->setText(tr("Nothing was sent in this session."));
        return;
    }
    if (const QString reason = CopyRefusal(copy); !reason.isEmpty()) {
        AccuracyLabel->setText(reason);
        return;
    }
    Score = CopyScore::score(Current.sentText, copy);
    const int sent = Score.sentLength();
    AccuracyLabel->setText(tr("Accuracy: %1 %").arg(Score.shownAccuracyText()));
    // The status bar counts every character sent, the word spaces before the
    // first and after the last group too; the check leaves those out.
    CountsLabel->setText(tr("%2 of %3 characters right (the characters from the first to the last sent, "
                            "word spaces between words included); %4 wrong, %5 missed, %6 extra in "
                            "your copy.")
                             .arg(Score.rightCount())
                             .arg(sent)
                             .arg(Score.wrongCount())
                             .arg(Score.missedCount())
                             .arg(Score.extraCount()));
    CountingLabel->setText(countingText(Score));
    MarkedText->setHtml(markedHtml(Score, MarkedText->palette()));
    MarkedText->setAccessibleDescription(mistakeList(Score));
    MistakesLabel->setText(mistakeSummary(Score));

    Advice = adviseLesson(Current.randomGroups, Score, Current.characterCount, Current.countMaximum, Current.newest);
    AddCharacterButton->setVisible(Advice == LessonAdvice::AddNextCharacter);
    AddCharacterButton->setEnabled(true);
    switch (Advice) {
    case LessonAdvice::AddNextCharacter:
        AdviceLabel->setText(tr("90 % or better: you are ready for the next character."));
        break;
    case LessonAdvice::Repeat:
        AdviceLabel->setText(tr("Below 90 %: repeat this lesson before adding a character."));
        break;
    case LessonAdvice::LessonComplete:
        AdviceLabel->setText(tr("90 % or better, and every character is in the lesson."));
        break;
    case LessonAdvice::NoLesson:
        // Words, contacts and text files: the speed is what grows.
        if (Current.randomGroups)
            AdviceLabel->clear();
        else if (Score.passes())
            AdviceLabel->setText(tr("90 % or better: try the next faster effective speed."));
        else
            AdviceLabel->setText(tr("Below 90 %: stay at this speed until you copy 90 % or better."));
        break;
    case LessonAdvice::DrillFirst: {
        const NewestRecognition& n = Current.newest;
        const QLocale locale;
        AdviceLabel->setText(tr("90 % or better, but %1 is not recognised at once yet (the drill: %2 % "
                                "right, median %3 s; the aim is 90 % and under %4 s). Practise it in "
                                "Instant Recognition before adding a character.")
                                 .arg(n.character, locale.toString(100.0 * n.right / n.attempts, 'f', 0),
                                      locale.toString(n.medianMilliseconds / 1000.0, 'f', 2),
                                      locale.toString(n.limitMilliseconds / 1000.0, 'f', 2)));
        break;
    }
    }
    emit CopyChecked(copy, Score);
}

QString TCheckCopyForm::CopyRefusal(const QString& copy) const
{
    const qsizetype sentLength = CopyScore::normalised(Current.sentText).size();
    // Far more than was sent is another text; aligning it would only keep the
    // window busy. Blanks count once when scored but are each laid out, so a
    // copy made mostly of them is measured as it stands.
    const qsizetype limit = MaximumCopyLength(sentLength);
    const qsizetype copyLength = copy.size() > 4 * limit ? copy.size() : CopyScore::normalised(copy).size();
    if (copyLength <= limit)
        return {};
    return tr("Your copy has %1 characters, far more than the %2 sent: is it the copy of this session?")
        .arg(copyLength)
        .arg(sentLength);
}

void TCheckCopyForm::AddCharacterButtonClick()
{
    AddCharacterButton->setEnabled(false);
    AdviceLabel->setText(tr("The lesson now has %1 characters.").arg(Current.characterCount + 1));
    emit AddNextCharacter();
}

void TCheckCopyForm::ShowAddedCharacter(const QString& display, const QString& code, int count)
{
    AdviceLabel->setText(tr("Added: %1 (%2). The lesson now has %3 characters; click a character beside "
                            "the count in the main window to hear it.")
                             .arg(display, code)
                             .arg(count));
}

QString TCheckCopyForm::markedHtml(const CopyScore& score, const QPalette& palette)
{
    // The marks' colours follow the palette: on a dark one a light box would glare.
    const MarkColours colours = markColours(palette);
    const QString& wrongColour = colours.wrong;
    const QString& wrongBackground = colours.wrongBackground;
    const QString& missedColour = colours.missed;
    const QString& missedBackground = colours.missedBackground;
    const QString& extraColour = colours.extra;
    QString html;
    html.reserve(score.sentLength() * 24);
    html += QStringLiteral("<div style=\"white-space: pre-wrap;\">");
    const QList<QPair<int, QChar>>& extras = score.extras();
    qsizetype nextExtra = 0;
    auto addExtrasBefore = [&](int position) {
        while (nextExtra < extras.size() && extras[nextExtra].first <= position) {
            html += QStringLiteral("<span style=\"color:%1;\">[").arg(extraColour) + shown(extras[nextExtra].second) +
                    QStringLiteral("]</span>");
            ++nextExtra;
        }
    };
    const QList<CopyScore::SentCharacter>& marks = score.sentCharacters();
    for (int i = 0; i < marks.size(); ++i) {
        addExtrasBefore(i);
        const CopyScore::SentCharacter& c = marks[i];
        switch (c.mark) {
        case CopyScore::Mark::Right:
            html += c.sent == QLatin1Char(' ') ? QStringLiteral(" ") : QString(c.sent).toHtmlEscaped();
            break;
        case CopyScore::Mark::Wrong:
            html += QStringLiteral("<span style=\"color:%1; background-color:%2; font-weight:bold; "
                                   "text-decoration:underline;\">")
                        .arg(wrongColour, wrongBackground) +
                    shown(c.sent) + QStringLiteral("</span><sub style=\"color:%1;\">").arg(wrongColour) + shown(c.copied) +
                    QStringLiteral("</sub>");
            break;
        case CopyScore::Mark::Missed:
            html += QStringLiteral("<span style=\"color:%1; background-color:%2; text-decoration:line-through;\">")
                        .arg(missedColour, missedBackground) +
                    shown(c.sent) + QStringLiteral("</span>");
            break;
        }
    }
    addExtrasBefore(int(marks.size()));
    html += QStringLiteral("</div>");
    return html;
}

QString TCheckCopyForm::countingText(const CopyScore& score)
{
    const int sent = score.sentLength();
    const int mistakes = score.errors();
    // Whole sentences for the translators: one mistake, or more, or more than were sent.
    QString text;
    if (mistakes > sent)
        text = mistakes == 1 ? tr("(%1 sent \u2212 %2 mistake) \u00f7 %1, but never below 0 = %3 %: each wrong, "
                                  "missed or extra character is a mistake.")
                             : tr("(%1 sent \u2212 %2 mistakes) \u00f7 %1, but never below 0 = %3 %: each wrong, "
                                  "missed or extra character is a mistake.");
    else
        text = mistakes == 1 ? tr("(%1 sent \u2212 %2 mistake) \u00f7 %1 = %3 %: each wrong, missed or extra "
                                  "character is a mistake.")
                             : tr("(%1 sent \u2212 %2 mistakes) \u00f7 %1 = %3 %: each wrong, missed or extra "
                                  "character is a mistake.");
    return text.arg(sent).arg(mistakes).arg(score.shownAccuracyText());
}

QString TCheckCopyForm::mistakeList(const CopyScore& score)
{
    constexpr int Listed = 40;
    QStringList items;
    int more = 0;
    auto add = [&](const QString& item) {
        if (items.size() < Listed)
            items << item;
        else
            ++more;
    };
    qsizetype nextExtra = 0;
    const QList<QPair<int, QChar>>& extras = score.extras();
    const QList<CopyScore::SentCharacter>& marks = score.sentCharacters();
    for (int i = 0; i <= marks.size(); ++i) {
        for (; nextExtra < extras.size() && extras[nextExtra].first == i; ++nextExtra)
            add(tr("extra %1 before character %2").arg(named(extras[nextExtra].second)).arg(i + 1));
        if (i == marks.size())
            break;
        if (marks[i].mark == CopyScore::Mark::Wrong)
            add(tr("character %1: %2 written as %3").arg(i + 1).arg(named(marks[i].sent), named(marks[i].copied)));
        else if (marks[i].mark == CopyScore::Mark::Missed)
            add(tr("character %1: %2 missed").arg(i + 1).arg(named(marks[i].sent)));
    }
    if (items.isEmpty())
        return tr("Every character right.");
    if (more > 0)
        items << tr("and %1 more").arg(more);
    return items.join("; ");
}

QString TCheckCopyForm::mistakeSummary(const CopyScore& score)
{
    QList<QPair<int, QChar>> missed;
    for (auto it = score.counts().cbegin(); it != score.counts().cend(); ++it)
        if (it.value().missed > 0)
            missed.append({it.value().missed, it.key()});
    QList<QPair<int, QPair<QChar, QChar>>> confused;
    for (auto it = score.confusions().cbegin(); it != score.confusions().cend(); ++it)
        confused.append({it.value(), it.key()});
    // Most often first; equal counts in character order.
    std::stable_sort(missed.begin(), missed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::stable_sort(confused.begin(), confused.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    QStringList lines;
    if (!missed.isEmpty()) {
        QStringList parts;
        for (qsizetype i = 0; i < std::min<qsizetype>(5, missed.size()); ++i)
            parts << QStringLiteral("%1 (%2\u00d7)").arg(named(missed[i].second)).arg(missed[i].first);
        lines << tr("Missed most: %1").arg(parts.join(", "));
    }
    if (!confused.isEmpty()) {
        QStringList parts;
        for (qsizetype i = 0; i < std::min<qsizetype>(5, confused.size()); ++i)
            parts << tr("%1 written as %2 (%3\u00d7)")
                         .arg(named(confused[i].second.first), named(confused[i].second.second))
                         .arg(confused[i].first);
        lines << tr("Confused most: %1").arg(parts.join(", "));
    }
    return lines.join('\n');
}
