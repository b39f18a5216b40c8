/*
 * Recolours an existing chart view from a palette. follow() takes the background, title, legend
 * and axis colours straight from the palette, then walks the series and works out each drawn
 * colour from the colour that series was first given. own() makes this repeatable: it stores the
 * first colour as a dynamic property on the series or bar set, so a later call starts from the
 * same value. Series therefore need their intended colours before the first call.
 */
#include "progress/window/ChartColours.h"

#include "widgets/PaletteColours.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPalette>
#include <QScatterSeries>
#include <QVariant>

namespace ChartColours {

namespace {

// Fill and border have separate keys because a scatter series carries both; under one key the
// border would come back with the fill's colour.
constexpr const char* OwnColour = "dorvaneOwnColour";
constexpr const char* OwnBorder = "dorvaneOwnBorder";

// The colour the object was first given, kept on it under `key`.
QColor own(QObject* object, const char* key, const QColor& current)
{
    const QVariant kept = object->property(key);
    if (kept.isValid())
        return kept.value<QColor>();
    object->setProperty(key, current);
    return current;
}

}  // namespace

void follow(QChartView* view, const QPalette& palette)
{
    QChart* chart = view->chart();
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // Grid lines a little off the base, axis lines as the text.
    const QColor grid = PaletteColours::isDark(palette) ? base.lighter(190) : base.darker(125);
    view->setBackgroundBrush(base);
    chart->setBackgroundBrush(base);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    chart->legend()->setBrush(Qt::NoBrush);
    chart->legend()->setPen(Qt::NoPen);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
        axis->setMinorGridLineColor(grid);
        axis->setShadesVisible(false);
    }
    for (QAbstractSeries* series : chart->series()) {
        if (auto* scatter = qobject_cast<QScatterSeries*>(series)) {
            scatter->setColor(PaletteColours::readableOn(own(scatter, OwnColour, scatter->color()), palette));
            scatter->setBorderColor(
                PaletteColours::readableOn(own(scatter, OwnBorder, scatter->borderColor()), palette));
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            // The pen is copied and only its colour replaced, so the width and dash style chosen
            // for the line survive.
            QPen pen = line->pen();
            pen.setColor(PaletteColours::readableOn(own(line, OwnColour, pen.color()), palette));
            line->setPen(pen);
        } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                set->setColor(PaletteColours::readableOn(own(set, OwnColour, set->color()), palette));
                set->setBorderColor(base);
                set->setLabelColor(text);
            }
        }
    }
}

}  // namespace ChartColours
