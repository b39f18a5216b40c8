#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Speaks short texts through speech-dispatcher (on Windows nothing is said,
// and state() tells so), in a voice of the interface's language: the
// language of the translation installed when the object is made. Its client
// library is loaded at run time, as the MP3 encoder's is: without it, or
// without a speech server, nothing is said and state() tells why.
//
// Connecting can take seconds (the client starts a server when none runs)
// and every call to the server waits for its reply, so all of it happens on
// a thread of the object's own: the calls here only hand over a request and
// return. State changes come back as posted events (StateChanged).
class SpeechOutput : public QObject {
    Q_OBJECT
public:
    static constexpr const char* DefaultLibrary = "libspeechd.so.2";

    enum class State {
        NoLibrary,     // the client library is not installed (or lacks what we call)
        NotConnected,  // loaded; no server asked yet
        Connecting,
        Ready,
        NoServer,      // the last attempt found no server; the next text tries again
    };

    // library: the client library's file name or path.
    explicit SpeechOutput(const QString& library = QString::fromLatin1(DefaultLibrary), QObject* parent = nullptr);
    // Waits briefly for the speech thread; one still held by a slow server is left to end by itself.
    ~SpeechOutput() override;

    State state() const { return state_; }
    // For the control that turns speech on: what it will do, or why it cannot.
    QString stateText() const;

    // Asks for a connection now, so the first result is not held up.
    void prepare();
    // Says text, cutting off whatever is still being said. Returns at once.
    void say(const QString& text);
    // Stops what is being said.
    void cancel();

    // The voice's language asked of the server for an interface language
    // (InterfaceLanguage::loaded()): "en" for English; empty for none.
    static QString speechLanguage(const QString& interfaceLanguage);

signals:
    void StateChanged(SpeechOutput::State state);

private:
    struct Shared;
    void setState(State state, const QString& detail);

    std::shared_ptr<Shared> shared_;
    State state_ = State::NoLibrary;
    QString detail_;  // the library's or the server's reason
};
