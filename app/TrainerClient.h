#pragma once
// What the program and its window module both do on the terminal and on the
// remote-control socket before a window exists.

#include "commandline/CommandLine.h"
#include "platform/LocalControl.h"

#include <QString>

#include <cstdio>

namespace TrainerClient {

inline void print(FILE* stream, const QString& text)
{
    if (text.isEmpty())
        return;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

inline int finish(const CommandLine::Outcome& outcome)
{
    print(stdout, outcome.standardOutput);
    print(stderr, outcome.standardError);
    return outcome.exitStatus;
}

inline CommandLine::Outcome askRunningTrainer(const CommandLine& commandLine, const QString& socketPath,
                                              const QString& folderError)
{
    using Peer = CommandLine::Peer;
    if (socketPath.isEmpty())
        return commandLine.decide(Peer::Unreachable, folderError);
    // Generous: a trainer just started may still be opening its window.
    const LocalControl::Reply reply = LocalControl::send(socketPath, commandLine.request(), 15000);
    switch (reply.status) {
    case LocalControl::Reply::Status::NoneRunning:
        return commandLine.decide(Peer::NoneRunning);
    case LocalControl::Reply::Status::Accepted:
        return commandLine.decide(Peer::Accepted);
    case LocalControl::Reply::Status::Refused:
        return commandLine.decide(Peer::Refused, reply.text);
    case LocalControl::Reply::Status::NoAnswer:
        break;
    }
    return commandLine.decide(Peer::NoAnswer, reply.text);
}

}  // namespace TrainerClient
