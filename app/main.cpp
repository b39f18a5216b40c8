#include "commandline/CommandLine.h"
#include "render/LessonRenderer.h"
#include "app/TrainerClient.h"
#include "app/WindowModule.h"
#include "language/InterfaceLanguage.h"
#include "platform/LocalControl.h"
#include "sources/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

using TrainerClient::finish;
using TrainerClient::print;

#ifdef Q_OS_WIN
namespace {

// Whether a standard handle names something to write to: a file, a pipe or
// a console the program was given.
bool standardHandleValid(DWORD which)
{
    const HANDLE handle = ::GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Opens a standard stream that has no handle on the console.
void openOnConsole(DWORD which, FILE* stream)
{
    if (!std::freopen("CONOUT$", "w", stream))
        return;
    ::SetStdHandle(which, reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream))));
}

// The program is a Windows GUI program, so that started from the Start menu
// it opens no console beside its window. Started from a console, it takes
// that console: its command line prints there, and the console's Ctrl+C,
// Ctrl+Break and close reach the signal watcher. Output redirected to a file
// or a pipe keeps its handle.
void attachParentConsole()
{
    const bool output = standardHandleValid(STD_OUTPUT_HANDLE);
    const bool error = standardHandleValid(STD_ERROR_HANDLE);
    if (!::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output)
        openOnConsole(STD_OUTPUT_HANDLE, stdout);
    if (!error)
        openOnConsole(STD_ERROR_HANDLE, stderr);
}

}  // namespace
#endif

int main(int argc, char** argv)
{
#ifdef Q_OS_WIN
    attachParentConsole();
#endif
    // Settings name their organisation and program themselves; this is the
    // title message boxes and the desktop show: set once for the window, a render and a client
    // alike, before any application object reads it.
    QCoreApplication::setApplicationName(QStringLiteral("Pardune Morse Trainer"));
    CommandLine commandLine;
    CommandLine::Outcome outcome;
    QString socketPath;
    QString folderError;
    bool render = false;
    const WindowModule* window = nullptr;
    QString windowError;
    {
        // Talking to a running trainer needs no display.
        QCoreApplication client(argc, argv);
        InterfaceLanguage::install(client, InterfaceLanguage::storedChoice(),
                                   InterfaceLanguage::translationsFolder(ProgramFolder::dataFolder()));
        commandLine = CommandLine::parse(QCoreApplication::arguments(), QDir::currentPath());
        render = commandLine.action() == CommandLine::Action::Render;
        if (!render && !commandLine.asksRunningTrainer())
            return finish(commandLine.immediate());
        if (!render) {
#ifdef Q_OS_WIN
            // Only the program in the foreground, as this one just launched
            // is, may hand the foreground on: the running trainer is to
            // come to the front when asked.
            ::AllowSetForegroundWindow(ASFW_ANY);
#endif
            socketPath = LocalControl::socketPath(&folderError);
            outcome = TrainerClient::askRunningTrainer(commandLine, socketPath, folderError);
        }
        // Only the window needs Qt Widgets and the sound and serial
        // libraries: they come with its module, found beside the program.
        if (!render && outcome.openWindow)
            window = WindowModule::load(&windowError);
        // Said while the translation is installed: it goes with the client.
        if (!render && outcome.openWindow && !window)
            windowError = QCoreApplication::translate("main", "Cannot open the window: %1").arg(windowError);
    }
    // A render asks no trainer and takes neither the socket nor the settings.
    if (render)
        return LessonRenderer::Run(argc, argv, commandLine);
    if (!outcome.openWindow)
        return finish(outcome);
    print(stderr, outcome.standardError);
    if (!window) {
        print(stderr, windowError + QLatin1Char('\n'));
        return 1;
    }
    return window->run(argc, argv, commandLine, socketPath, folderError);
}
