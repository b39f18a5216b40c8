/*
 * Draws keying statistics as a bar chart and words the same figures as one line of text.
 * setStatistics stores a copy of the figures and asks for a repaint; paintEvent then lays
 * everything out afresh from the widget's size and font, so no geometry is kept between paints.
 * The text from summary() is both painted at the top and given to screen readers, which cannot
 * read the painted rows.
 */
#include "keying/window/TFistChart.h"

#include "widgets/PaletteColours.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace {

using Kind = KeyedInterval::Kind;
// Top to bottom order of the rows. paintEvent divides the height and loops by a literal 5, so a
// change in length here must be made there too.
constexpr Kind Rows[] = {Kind::Dot, Kind::Dash, Kind::ElementSpace, Kind::CharacterSpace, Kind::WordSpace};
constexpr double ScaleUnits = 10.0;  // the right edge

// Translated at each call, not once into a table, so the names follow the translator installed at
// the time of painting.
QString rowName(Kind kind)
{
    switch (kind) {
    case Kind::Dot: return TFistChart::tr("Dot");
    case Kind::Dash: return TFistChart::tr("Dash");
    case Kind::ElementSpace: return TFistChart::tr("Element space");
    case Kind::CharacterSpace: return TFistChart::tr("Character space");
    case Kind::WordSpace: return TFistChart::tr("Word space");
    }
    return {};
}

}  // namespace

TFistChart::TFistChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FistChart"));
    setMinimumSize(300, 150);
    setAccessibleName(tr("Fist chart"));
    setAccessibleDescription(summary());
}

void TFistChart::setStatistics(const FistStatistics& statistics)
{
    statistics_ = statistics;
    setAccessibleDescription(summary());
    update();
}

// A ratio of 0 leaves the dash part out, as when there is nothing yet to compare.
QString TFistChart::summary() const
{
    if (statistics_.isEmpty())
        return tr("Nothing keyed yet");
    const QLocale locale;
    QString text = tr("Speed %1 wpm").arg(locale.toString(statistics_.wpm(), 'f', 1));
    if (statistics_.dashToDot() > 0.0)
        text += tr(", dash %1 times a dot").arg(locale.toString(statistics_.dashToDot(), 'f', 1));
    return text;
}

void TFistChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    painter.setPen(colours.text().color());
    painter.drawText(QRect(6, 2, width() - 12, line), Qt::AlignLeft | Qt::AlignVCenter, summary());

    int labelWidth = 0;
    for (const Kind kind : Rows)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(rowName(kind)));
    const int left = 10 + labelWidth;
    const int right = width() - 10;
    const int top = line + 8;
    // A row is never lower than a text line, so in a very low widget the rows run past the bottom.
    // With a height of 170 and a line of 16, top is 24 and a row is (170 - 24 - 16 - 4) / 5 = 25.
    const int rowHeight = std::max(line, (height() - top - line - 4) / 5);
    // Values beyond the scale stop at its ends. With left 100 and right 350, 3 units fall at 100 +
    // 250 * 3 / 10 = 175, and 14 units at 350.
    const auto x = [&](double units) { return left + int((right - left) * std::clamp(units, 0.0, ScaleUnits) / ScaleUnits); };

    // The scale along the foot, in units.
    painter.setPen(colours.mid().color());
    const int foot = top + 5 * rowHeight;
    for (int u = 0; u <= int(ScaleUnits); ++u) {
        painter.drawLine(x(u), top, x(u), foot);
        painter.drawText(QRect(x(u) - 10, foot, 20, line), Qt::AlignCenter, QLocale().toString(u));
    }
    for (int i = 0; i < 5; ++i) {
        const Kind kind = Rows[i];
        const FistStatistics::Measure m = statistics_.measure(kind);
        const int y = top + i * rowHeight;
        painter.setPen(colours.text().color());
        painter.drawText(QRect(4, y, labelWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter, rowName(kind));
        if (m.count > 0) {
            // Off means more than a fifth from the ideal: for an ideal of 3, a mean below 2.4 or
            // above 3.6.
            const bool off = std::abs(m.mean - m.ideal) > 0.2 * m.ideal;
            const QColor bar = PaletteColours::readableOn(off ? QColor(200, 90, 40) : QColor(60, 140, 90), colours);
            painter.fillRect(QRect(left, y + rowHeight / 4, x(m.mean) - left, rowHeight / 2), bar);
            painter.setPen(QPen(colours.text().color(), 1));
            const int mid = y + rowHeight / 2;
            painter.drawLine(x(m.mean - m.spread), mid, x(m.mean + m.spread), mid);
            painter.drawLine(x(m.mean - m.spread), mid - 3, x(m.mean - m.spread), mid + 3);
            painter.drawLine(x(m.mean + m.spread), mid - 3, x(m.mean + m.spread), mid + 3);
        }
        // Drawn after the bar so that it stays visible across it, and outside the count test so
        // that a kind not yet keyed still shows its ideal.
        painter.setPen(QPen(PaletteColours::readableOn(QColor(40, 60, 200), colours), 2));
        painter.drawLine(x(m.ideal), y + 2, x(m.ideal), y + rowHeight - 2);
    }
}
