#pragma once

class QChart;
class QChartView;
class QPalette;

// A chart drawn in its window's palette: background, titles, labels, axes
// and grid from the palette, each series in its own colour made readable
// on the background (PaletteColours). Called again when the palette changes;
// the colours a series was first given are kept as its own.
namespace ChartColours {

void follow(QChartView* view, const QPalette& palette);

}  // namespace ChartColours
