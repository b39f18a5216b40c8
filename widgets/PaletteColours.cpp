#include "widgets/PaletteColours.h"

#include <QPalette>

#include <algorithm>

namespace PaletteColours {

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightnessF() < 0.5;
}

QColor readableOn(const QColor& colour, const QPalette& palette)
{
    if (!isDark(palette))
        return colour;
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    colour.getHslF(&hue, &saturation, &lightness, &alpha);
    // As light as it was dark (a mid-tone lightened a little more), so that
    // colours told apart on white stay apart on black.
    return QColor::fromHslF(hue, saturation, std::max({lightness, 1.0f - lightness, 0.62f}), alpha);
}

}  // namespace PaletteColours
