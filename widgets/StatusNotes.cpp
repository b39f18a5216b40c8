/*
 * Builds a column of three wrapping status lines and fills a recording line on request. The
 * constructor makes the lines through one helper, leaves the hint showing, hides the other two,
 * and marks the results line as a notice so that announce() can speak through it.
 */
#include "widgets/StatusNotes.h"

#include "widgets/AccessibleRoles.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* line(const QString& name, const QString& description, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // Ignored across: a long line wraps instead of widening the window.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // This policy replaces the label's own, so height-for-width is set again here; without it the
    // layout would not give wrapped lines their height.
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    label->setAccessibleDescription(description);
    return label;
}

}  // namespace

StatusNotes::StatusNotes(QWidget* parent)
    : QWidget(parent),
      Hint(line(QStringLiteral("HintPanel"), QCoreApplication::translate("StatusNotes", "What to do next"), this)),
      Results(line(QStringLiteral("ResultsNotice"), QCoreApplication::translate("StatusNotes", "The result of the last check or drill"), this)),
      Recording(line(QStringLiteral("RecordingPanel"), QString(), this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 0, 2, 0);
    column->setSpacing(1);
    for (QLabel* label : {Hint, Results, Recording})
        column->addWidget(label);
    // Keeps one line's height while the hint is empty, so a one-line hint does not move what is
    // below.
    Hint->setMinimumHeight(Hint->fontMetrics().lineSpacing());
    AccessibleRoles::makeNotice(Results);
    Results->hide();
    Recording->hide();
}

QString StatusNotes::breakablePath(const QString& text)
{
    // A zero-width space after each separator: a break there when the line runs out.
    QString breakable = text;
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\')})
        breakable.replace(separator, QString(separator) + QChar(0x200B));
    return breakable;
}

void StatusNotes::showRecording(QLabel* line, const QString& text, const QString& details)
{
    line->setText(breakablePath(text));
    line->setToolTip(details);
    // The name takes the text without the zero-width spaces.
    line->setAccessibleName(text);
    line->setAccessibleDescription(details);
    line->setVisible(!text.isEmpty());
}
