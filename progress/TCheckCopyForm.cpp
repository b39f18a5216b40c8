/*
 * Takes what the learner typed for an ended session, aligns it with the sent text and shows the
 * outcome as marked text, a list of mistakes for screen readers and a short summary. SetSession
 * supplies the session and clears earlier results unless it is the same one again.
 * CheckButtonClick then scores the copy, fills the result widgets, derives the lesson advice and
 * emits CopyChecked. Current, Score and Advice hold the state between these steps. The builders
 * markedHtml, mistakeList and mistakeSummary read only the score passed to them.
 */
#include "progress/TCheckCopyForm.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Returns an HTML fragment: escaping keeps a copied "<" from opening a tag. A space gets a visible
// sign, since a struck or bracketed blank is easily overlooked.
QString shown(QChar c)
{
    if (c == QLatin1Char(' '))
        return QStringLiteral("\u2423");  // open box: a word space
    return QString(c).toHtmlEscaped();
}

// The plain-text counterpart of shown(), for sentences. It does no HTML escaping, so its result
// does not belong in markedHtml.
QString named(QChar c)
{
    return c == QLatin1Char(' ') ? QStringLiteral("word space") : QString(c);
}

}  // namespace

TCheckCopyForm::TCheckCopyForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("CheckCopyForm");
    setWindowTitle("Check Copy");
    resize(640, 520);
    auto* column = new QVBoxLayout(this);

    auto* prompt = new QLabel("Type or paste what you copied, then press Check (Ctrl+Enter):", this);
    column->addWidget(prompt);
    CopyEdit = new QPlainTextEdit(this);
    CopyEdit->setObjectName("CopyEdit");
    // Tab leaves the editor instead of typing a tab, so the Check button can be reached from the
    // keyboard.
    CopyEdit->setTabChangesFocus(true);
    CopyEdit->setAccessibleName("Your copy");
    prompt->setBuddy(CopyEdit);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(13);
    CopyEdit->setFont(fixed);
    column->addWidget(CopyEdit, 1);

    auto* checkRow = new QHBoxLayout;
    CheckButton = new QPushButton("&Check", this);
    CheckButton->setDefault(false);
    checkRow->addWidget(CheckButton);
    AccuracyLabel = new QLabel(this);
    AccuracyLabel->setObjectName("AccuracyLabel");
    QFont big = AccuracyLabel->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    AccuracyLabel->setFont(big);
    checkRow->addWidget(AccuracyLabel, 1);
    column->addLayout(checkRow);

    // The tags make QLabel show this as rich text. The styles named here have to stay in step with
    // what markedHtml writes for each mark.
    auto* legend = new QLabel(
        "Right: plain \u2003 Wrong: <u><b>underlined</b></u> with what you wrote after it \u2003 "
        "Missed: <s>struck through</s> \u2003 Extra: [in brackets] \u2003 \u2423 is a word space",
        this);
    legend->setWordWrap(true);
    column->addWidget(legend);
    MarkedText = new QTextBrowser(this);
    MarkedText->setObjectName("MarkedText");
    MarkedText->setAccessibleName("Sent text, marked");
    // The same font object is reused at a larger size; CopyEdit took its own copy at 13 points and
    // is not changed by this.
    fixed.setPointSize(15);
    MarkedText->setFont(fixed);
    column->addWidget(MarkedText, 2);

    MistakesLabel = new QLabel(this);
    MistakesLabel->setObjectName("MistakesLabel");
    MistakesLabel->setWordWrap(true);
    // Selectable by mouse and keyboard, so the summary can be copied elsewhere.
    MistakesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(MistakesLabel);

    auto* adviceRow = new QHBoxLayout;
    AdviceLabel = new QLabel(this);
    AdviceLabel->setObjectName("AdviceLabel");
    AdviceLabel->setWordWrap(true);
    adviceRow->addWidget(AdviceLabel, 1);
    AddCharacterButton = new QPushButton("&Add the next character", this);
    // Stays hidden until a check gives the advice AddNextCharacter.
    AddCharacterButton->hide();
    adviceRow->addWidget(AddCharacterButton);
    CloseButton = new QPushButton("Close", this);
    adviceRow->addWidget(CloseButton);
    column->addLayout(adviceRow);

    // The button and both Ctrl shortcuts, for the main Return key and the keypad's Enter, run the
    // same slot.
    connect(CheckButton, &QPushButton::clicked, this, &TCheckCopyForm::CheckButtonClick);
    // Enter alone starts a new line of the copy.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &TCheckCopyForm::CheckButtonClick);
    connect(AddCharacterButton, &QPushButton::clicked, this, &TCheckCopyForm::AddCharacterButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The serial is compared as well as the text, because two sessions can send the same text and a
// copy belongs to just one of them.
void TCheckCopyForm::SetSession(const Session& session)
{
    // The same session again keeps what the learner typed and found.
    const bool same = session.serial == Current.serial && session.sentText == Current.sentText &&
                      session.randomGroups == Current.randomGroups;
    // Replaced even when the session is the same: characterCount and countMaximum are not part of
    // the comparison, and the next check bases its advice on them.
    Current = session;
    if (same)
        return;
    // The old score and advice go together with the labels that showed them, so nothing from the
    // previous session stays beside the new one.
    Score = CopyScore();
    Advice = LessonAdvice::NoLesson;
    CopyEdit->clear();
    MarkedText->clear();
    AccuracyLabel->clear();
    MistakesLabel->clear();
    AdviceLabel->clear();
    AddCharacterButton->hide();
    CopyEdit->setFocus();
}

// The two early returns change only AccuracyLabel and emit nothing, so a copy that was not scored
// is not reported to anyone as checked.
void TCheckCopyForm::CheckButtonClick()
{
    const QString copy = CopyEdit->toPlainText();
    // Sent text and copy are both measured after the same normalising, so the two lengths can be
    // compared.
    const qsizetype sentLength = CopyScore::normalised(Current.sentText).size();
    if (sentLength == 0) {
        AccuracyLabel->setText("Nothing was sent in this session.");
        return;
    }
    // Far more than was sent is another text; aligning it would only keep the window busy.
    const qsizetype copyLength = CopyScore::normalised(copy).size();
    if (copyLength > MaximumCopyLength(sentLength)) {
        AccuracyLabel->setText(QStringLiteral("Your copy has %1 characters, far more than the %2 sent: "
                                              "is it the copy of this session?")
                                   .arg(copyLength)
                                   .arg(sentLength));
        return;
    }
    Score = CopyScore::score(Current.sentText, copy);
    const int sent = Score.sentLength();
    // The count of right characters is what was sent less the errors, held at zero: 50 sent with 5
    // errors shows 45 of 50, while 20 sent with 23 errors shows 0 and not -3.
    AccuracyLabel->setText(QStringLiteral("Accuracy: %1 % \u2003 (%2 of %3 characters right; %4 wrong, %5 missed, %6 extra)")
                               .arg(Score.accuracy(), 0, 'f', 1)
                               .arg(std::max(0, sent - Score.errors()))
                               .arg(sent)
                               .arg(Score.wrongCount())
                               .arg(Score.missedCount())
                               .arg(Score.extraCount()));
    MarkedText->setHtml(markedHtml(Score));
    // Colours, underlines and strikes cannot be heard, so a screen reader gets the same mistakes
    // as sentences.
    MarkedText->setAccessibleDescription(mistakeList(Score));
    MistakesLabel->setText(mistakeSummary(Score));

    Advice = adviseLesson(Current.randomGroups, Score, Current.characterCount, Current.countMaximum);
    AddCharacterButton->setVisible(Advice == LessonAdvice::AddNextCharacter);
    // AddCharacterButtonClick disables the button after use; each new check makes it available
    // again.
    AddCharacterButton->setEnabled(true);
    switch (Advice) {
    case LessonAdvice::AddNextCharacter:
        AdviceLabel->setText("90 % or better: you are ready for the next character.");
        break;
    case LessonAdvice::Repeat:
        AdviceLabel->setText("Below 90 %: repeat this lesson before adding a character.");
        break;
    case LessonAdvice::LessonComplete:
        AdviceLabel->setText("90 % or better, and every character is in the lesson.");
        break;
    case LessonAdvice::NoLesson:
        AdviceLabel->clear();
        break;
    }
    // Emitted last, when the window already shows the whole result. The copy goes out as it stands
    // in the editor, not in its normalised form.
    emit CopyChecked(copy, Score);
}

// This window does not change the lesson itself; it only emits the request. Disabling the button
// first means one check can ask for one character, and another needs a new check.
void TCheckCopyForm::AddCharacterButtonClick()
{
    AddCharacterButton->setEnabled(false);
    emit AddNextCharacter();
    AdviceLabel->setText(QStringLiteral("The lesson now has %1 characters.").arg(Current.characterCount + 1));
}

// Merges two lists in one pass: the sent characters with their marks, and the extras, each placed
// by the index of the sent character it stands before. nextExtra only moves forward, so the extras
// must come ordered by position. With "ab" sent and an extra x at position 1, the result reads
// a[x]b.
QString TCheckCopyForm::markedHtml(const CopyScore& score)
{
    QString html;
    // Only a first reservation: a character with a span around it needs more than 24, and the
    // string then grows by itself.
    html.reserve(score.sentLength() * 24);
    // pre-wrap keeps runs of spaces, which HTML would otherwise fold into one, and still lets long
    // lines wrap.
    html += QStringLiteral("<div style=\"white-space: pre-wrap;\">");
    const QList<QPair<int, QChar>>& extras = score.extras();
    qsizetype nextExtra = 0;
    auto addExtrasBefore = [&](int position) {
        while (nextExtra < extras.size() && extras[nextExtra].first <= position) {
            html += QStringLiteral("<span style=\"color:#b35900;\">[") + shown(extras[nextExtra].second) +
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
            // A space copied correctly stays an ordinary space, so the text can break there and
            // reads as it was sent.
            html += c.sent == QLatin1Char(' ') ? QStringLiteral(" ") : QString(c.sent).toHtmlEscaped();
            break;
        case CopyScore::Mark::Wrong:
            // The character sent comes first, underlined, and what the learner wrote follows it as
            // a subscript.
            html += QStringLiteral("<span style=\"color:#c00000; background-color:#ffdede; font-weight:bold; text-decoration:underline;\">") +
                    shown(c.sent) + QStringLiteral("</span><sub style=\"color:#c00000;\">") + shown(c.copied) +
                    QStringLiteral("</sub>");
            break;
        case CopyScore::Mark::Missed:
            html += QStringLiteral("<span style=\"color:#606060; background-color:#e4e4e4; text-decoration:line-through;\">") +
                    shown(c.sent) + QStringLiteral("</span>");
            break;
        }
    }
    // Extras after the last sent character have the position marks.size(), which the loop above
    // does not reach.
    addExtrasBefore(int(marks.size()));
    html += QStringLiteral("</div>");
    return html;
}

// Makes the same merge as markedHtml, but in words and with positions counted from 1. An extra at
// index 0 reads "before character 1"; one after the end of five characters reads "before character
// 6".
QString TCheckCopyForm::mistakeList(const CopyScore& score)
{
    // Keeps a poor copy from giving an endless description: 43 mistakes give 40 items and then
    // "and 3 more".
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
    // Runs one step past the last mark to pick up trailing extras; the break below then keeps
    // marks[i] within range.
    for (int i = 0; i <= marks.size(); ++i) {
        for (; nextExtra < extras.size() && extras[nextExtra].first == i; ++nextExtra)
            add(QStringLiteral("extra %1 before character %2").arg(named(extras[nextExtra].second)).arg(i + 1));
        if (i == marks.size())
            break;
        if (marks[i].mark == CopyScore::Mark::Wrong)
            add(QStringLiteral("character %1: %2 written as %3").arg(i + 1).arg(named(marks[i].sent), named(marks[i].copied)));
        else if (marks[i].mark == CopyScore::Mark::Missed)
            add(QStringLiteral("character %1: %2 missed").arg(i + 1).arg(named(marks[i].sent)));
    }
    // Right characters add no item, so an empty list means there was no mistake of any kind.
    if (items.isEmpty())
        return QStringLiteral("Every character right.");
    if (more > 0)
        items << QStringLiteral("and %1 more").arg(more);
    return items.join("; ");
}

// Gives at most five missed characters and five confusions, on a line each. Extras are not
// summarised, and a copy without misses or confusions gives an empty text, which clears the label.
QString TCheckCopyForm::mistakeSummary(const CopyScore& score)
{
    // The count stands first so that the sort can compare it: e missed 4 times, t 4 times and k 7
    // times come out as k, e, t.
    QList<QPair<int, QChar>> missed;
    for (auto it = score.counts().cbegin(); it != score.counts().cend(); ++it)
        if (it.value().missed > 0)
            missed.append({it.value().missed, it.key()});
    // The key holds the character sent and then the one written for it, so e written as i and i
    // written as e are counted apart.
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
        lines << QStringLiteral("Missed most: ") + parts.join(", ");
    }
    if (!confused.isEmpty()) {
        QStringList parts;
        for (qsizetype i = 0; i < std::min<qsizetype>(5, confused.size()); ++i)
            parts << QStringLiteral("%1 written as %2 (%3\u00d7)")
                         .arg(named(confused[i].second.first), named(confused[i].second.second))
                         .arg(confused[i].first);
        lines << QStringLiteral("Confused most: ") + parts.join(", ");
    }
    return lines.join('\n');
}
