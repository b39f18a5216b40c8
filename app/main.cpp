#include "commandline/CommandLine.h"
#include "render/LessonRenderer.h"
#include "app/TrainerClient.h"
#include "app/WindowModule.h"
#include "platform/LocalControl.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using TrainerClient::finish;
using TrainerClient::print;

int main(int argc, char** argv)
{
    // Settings name their organisation and program themselves; this is the
    // title message boxes and the desktop show, and it names the data folder
    // (the session history): set once for the window, a render and a client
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
        commandLine = CommandLine::parse(QCoreApplication::arguments(), QDir::currentPath());
        render = commandLine.action() == CommandLine::Action::Render;
        if (!render && !commandLine.asksRunningTrainer())
            return finish(commandLine.immediate());
        if (!render) {
            socketPath = LocalControl::socketPath(&folderError);
            outcome = TrainerClient::askRunningTrainer(commandLine, socketPath, folderError);
        }
        // Only the window needs Qt Widgets and the sound and serial
        // libraries: they come with its module, found beside the program.
        if (!render && outcome.openWindow)
            window = WindowModule::load(&windowError);
    }
    // A render asks no trainer and takes neither the socket nor the settings.
    if (render)
        return LessonRenderer::Run(argc, argv, commandLine);
    if (!outcome.openWindow)
        return finish(outcome);
    print(stderr, outcome.standardError);
    if (!window) {
        print(stderr, QStringLiteral("Cannot open the window: %1\n").arg(windowError));
        return 1;
    }
    return window->run(argc, argv, commandLine, socketPath, folderError);
}
