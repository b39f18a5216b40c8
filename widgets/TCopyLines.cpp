#include "widgets/TCopyLines.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMetaObject>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// Paragraphs that continue the one before them on the next display line.
constexpr int Continuation = 1;
// Room kept free at the right, so that the box itself never wraps a line.
constexpr qreal Slack = 4.0;
}  // namespace

TCopyLines::TCopyLines(QTextEdit* edit) : QObject(edit), edit_(edit), viewport_(edit->viewport())
{
    edit_->installEventFilter(this);
    viewport_->installEventFilter(this);
}

qreal TCopyLines::lineWidth() const
{
    const QTextDocument* document = edit_->document();
    return edit_->viewport()->width() - 2 * document->documentMargin() - Slack;
}

void TCopyLines::Append(const QString& text)
{
    laidOutWidth_ = edit_->viewport()->width();
    const qreal width = lineWidth();
    const QFontMetricsF metrics(edit_->document()->defaultFont());
    QTextCursor cursor(edit_->document());
    cursor.movePosition(QTextCursor::End);
    QString line = cursor.block().text();
    // Character by character, the first one that is not a blank and does not
    // fit breaks the line. A line only grows wider as characters are added,
    // so that character is found by halving the run instead of measuring
    // the line once per character, and the run before it goes in at once.
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('\n')) {
            cursor.insertBlock();
            line.clear();
            ++i;
            continue;
        }
        qsizetype end = text.indexOf(QLatin1Char('\n'), i);
        if (end < 0)
            end = text.size();
        qsizetype breaking = end;
        if (width > 0 && metrics.horizontalAdvance(line + text.mid(i, end - i)) > width) {
            qsizetype low = i;
            qsizetype high = end - 1;  // the whole run does not fit
            while (low < high) {
                const qsizetype middle = low + (high - low) / 2;
                if (metrics.horizontalAdvance(line + text.mid(i, middle - i + 1)) > width)
                    high = middle;
                else
                    low = middle + 1;
            }
            breaking = low;
            while (breaking < end && text.at(breaking) == QLatin1Char(' '))
                ++breaking;
        }
        if (breaking > i) {
            const QString run = text.mid(i, breaking - i);
            cursor.insertText(run);
            line += run;
            i = breaking;
        }
        if (i < end) {
            appendCharacter(text.at(i), width);
            cursor.movePosition(QTextCursor::End);
            line = cursor.block().text();
            ++i;
        }
    }
    QTextCursor last(edit_->document());
    last.movePosition(QTextCursor::End);
    edit_->setTextCursor(last);
}

void TCopyLines::appendCharacter(QChar character, qreal width)
{
    QTextCursor cursor(edit_->document());
    cursor.movePosition(QTextCursor::End);
    if (character == QLatin1Char('\n')) {
        cursor.insertBlock();
        return;
    }
    const QString line = cursor.block().text() + character;
    const QFontMetricsF metrics(edit_->document()->defaultFont());
    // A blank never starts a line, and a narrow box (not laid out yet) takes all.
    if (character == QLatin1Char(' ') || width <= 0 || metrics.horizontalAdvance(line) <= width) {
        cursor.insertText(QString(character));
        return;
    }
    // The word being written moves to a new line; a word longer than the
    // line is broken where it overflows.
    const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
    QString carried(character);
    if (blank >= 0) {
        const qsizetype moved = line.size() - 1 - (blank + 1);
        if (moved > 0) {
            cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(moved));
            carried = cursor.selectedText() + character;
            cursor.removeSelectedText();
        }
    }
    cursor.insertBlock();
    cursor.block().setUserState(Continuation);
    cursor.insertText(carried);
}

QString TCopyLines::Text() const
{
    QString text;
    for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next()) {
        if (block != edit_->document()->begin() && block.userState() != Continuation)
            text += QLatin1Char('\n');
        text += block.text();
    }
    return text;
}

void TCopyLines::reflow()
{
    const QString text = Text();
    edit_->clear();
    Append(text);
}

bool TCopyLines::eventFilter(QObject* watched, QEvent* event)
{
    // Only the two events that matter touch the box: others also come while
    // it is being destroyed, when it is no longer a text edit.
    const bool resized = event->type() == QEvent::Resize && watched == viewport_;
    const bool refont = event->type() == QEvent::FontChange && watched == edit_;
    if ((resized && edit_->viewport()->width() != laidOutWidth_) || refont) {
        // Only text laid out here; a box holding none is left alone.
        // After the box has taken the new font or size.
        if (laidOutWidth_ >= 0 && !edit_->document()->isEmpty())
            QMetaObject::invokeMethod(this, [this] { reflow(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
