#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP (unless ignored at start) into a Qt signal on the thread that owns the
// watcher. The handler only writes the signal number into a pipe; the read
// end wakes the event loop. One watcher at a time; the previous handlers come
// back when it is destroyed.
//
// A signal ends the program within a second whatever its threads do: a
// thread of the watcher's own waits that long from the signal for the
// program to end (the handler restarts whatever call it interrupted, so a
// thread held up in one never sees the pipe), then ends it by the signal's
// own default action.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject* parent = nullptr);
    ~SignalWatcher() override;

    // False when the pipe or the handlers could not be set up.
    bool isWatching() const { return notifier != nullptr; }
    // The last signal caught by any watcher of this run, 0 for none; for
    // work that runs without the event loop and has to stop when asked.
    static int caughtSignal();
    // How long from a signal the program has to end on its own.
    static constexpr int GraceMilliseconds = 900;

signals:
    void terminationRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* notifier = nullptr;
};
