#include "help/HelpPageOpener.h"

#include <QFileInfo>

HelpPageOpener::HelpPageOpener(QString page, DesktopOpener desktop, QObject* parent)
    : QObject(parent), Page(std::move(page)), Desktop(std::move(desktop))
{
}

void HelpPageOpener::open()
{
    // A browser given a page that is not there shows its own error; the
    // program's window says which file is missing.
    if (QFileInfo(Page).isFile() && Desktop && Desktop(QUrl::fromLocalFile(Page)))
        return;
    emit ShowInProgram(Page);
}
