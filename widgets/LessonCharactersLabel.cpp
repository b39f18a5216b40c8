#include "widgets/LessonCharactersLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QList>

LessonCharactersLabel::LessonCharactersLabel(QWidget* anchor) : QLabel(anchor->parentWidget()), anchor_(anchor)
{
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    parentWidget()->installEventFilter(this);
    anchor_->installEventFilter(this);
}

void LessonCharactersLabel::setLesson(const QStringList& characters)
{
    if (characters.isEmpty()) {
        lesson_.clear();
        clear();
        setToolTip({});
        setAccessibleName({});
        return;
    }
    const QString newest = characters.last();
    lesson_ = characters;
    setProperty("lesson", characters.join(QString()));
    setToolTip(QCoreApplication::translate("LessonCharactersLabel", "In the lesson: %1 (newest: %2)").arg(characters.join(' '), newest));
    setAccessibleName(toolTip());
    place();
}

bool LessonCharactersLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)
        place();
    return QLabel::eventFilter(watched, event);
}

void LessonCharactersLabel::place()
{
    QWidget* group = parentWidget();
    const QRect spin = anchor_->geometry();
    const int top = spin.bottom() + 3;
    const QRect area(4, top, group->width() - 8, group->height() - top - 3);
    setGeometry(area);

    const QStringList& lesson = lesson_;
    if (lesson.isEmpty())
        return;
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics plain(font());
    const QFontMetrics metrics(bold);  // the newest character's, and the lines' height
    const int lines = qMax(1, area.height() / qMax(1, metrics.lineSpacing()));
    const QString ellipsis = QStringLiteral("\u2026");
    // Each character is padded with spaces inside its link to a target of at
    // least MinimumTarget pixels, so that a click anywhere on it, or between
    // it and the next, plays the character meant.
    const int space = qMax(1, plain.horizontalAdvance(QChar(0xA0)));
    const auto advanceOf = [&](qsizetype index) {
        return (index == lesson.size() - 1 ? metrics : plain).horizontalAdvance(lesson[index]);
    };
    const auto padding = [&](qsizetype index) {
        return qMax(1, (MinimumTarget - advanceOf(index) + 2 * space - 1) / (2 * space));
    };
    const auto cell = [&](qsizetype index) { return advanceOf(index) + 2 * padding(index) * space; };
    // Lines are filled from the newest character back; each row holds indexes into the lesson.
    QList<QList<qsizetype>> rows;
    qsizetype next = lesson.size() - 1;
    while (next >= 0 && rows.size() < lines) {
        QList<qsizetype> row;
        int width = 0;
        const bool lastRow = rows.size() == lines - 1;
        while (next >= 0) {
            const int advance = cell(next);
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
    const QString colour = palette().color(QPalette::WindowText).name();
    const auto link = [&](qsizetype index, const QString& inner) {
        const QString pad = QString(padding(index), QChar(0xA0));
        return QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none\">%3%4%3</a>")
            .arg(index)
            .arg(colour, pad, inner);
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
    setText(html);
}
