#pragma once

#include <QIcon>

class QColor;
class QString;

// The images of the program and of its commands: the ones built into the
// program (drawn from packaging/icons at build time, crisp at 1x and 2x),
// and the two that the progress and sending-practice commands draw.
namespace ToolIcons {

// A toolbar image from the icons built into the program, by its name ("start").
QIcon tool(const char* name);
// The program icon in the sizes built in.
QIcon program();
// A progress command's image: a mark on a coloured square.
QIcon progress(const QColor& colour, const QString& mark);
// A key lever over its base.
QIcon key();

}  // namespace ToolIcons
