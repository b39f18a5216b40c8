#pragma once

#include <QColor>

class QPalette;

// Colours drawn on a window's own background: what a chart, a mark or a bar
// is drawn in, kept readable on a light palette and on a dark one.
namespace PaletteColours {

// The palette's base (where text and charts are drawn) is dark.
bool isDark(const QPalette& palette);
// The colour as chosen for a light background; on a dark one the same hue,
// lightened until it stands out from the base.
QColor readableOn(const QColor& colour, const QPalette& palette);

}  // namespace PaletteColours
