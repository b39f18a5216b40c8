#include "widgets/ToolIcons.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace ToolIcons {

// A toolbar image from the icons built into the program, crisp at 1x and 2x.
QIcon tool(const char* name)
{
    QIcon icon;
    for (int size : {32, 64})
        icon.addFile(QStringLiteral(":/icons/tool-%1-%2.png").arg(QLatin1String(name)).arg(size), QSize(size, size));
    return icon;
}

// The program icon in the sizes built in.
QIcon program()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/app-%1.png").arg(size), QSize(size, size));
    return icon;
}

// A progress command's image: a mark on a coloured square.
QIcon progress(const QColor& colour, const QString& mark)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(150));
    painter.drawRoundedRect(3, 3, 26, 26, 5, 5);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, mark);
    return QIcon(pixmap);
}

// A key lever over its base.
QIcon key()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(150, 110, 60));
    painter.drawRoundedRect(3, 22, 26, 7, 2, 2);
    painter.setBrush(QColor(90, 90, 100));
    painter.drawRect(6, 15, 20, 4);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawEllipse(QPointF(24, 12), 5, 4);
    return QIcon(pixmap);
}

}  // namespace ToolIcons
