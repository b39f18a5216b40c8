#include "platform/SpeechOutput.h"

#include "language/InterfaceLanguage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace {

// The client library's calls, by their C declarations; the connection is opaque to us.
struct SpeechApi {
    using Open2 = void* (*)(const char* client, const char* connection, const char* user, int mode, void* address,
                            int autospawn, char** error);
    using Open = void* (*)(const char* client, const char* connection, const char* user, int mode);
    using Say = int (*)(void* connection, int priority, const char* text);
    using Cancel = int (*)(void* connection);
    using Close = void (*)(void* connection);
    using SetLanguage = int (*)(void* connection, const char* language);

    static constexpr int SingleMode = 0;     // SPD_MODE_SINGLE: no thread of the library's own
    static constexpr int MessagePriority = 2;  // SPD_MESSAGE: queued, never dropped for another client's text

    Open2 open2 = nullptr;  // optional: it says why it failed
    Open open = nullptr;
    Say say = nullptr;
    Cancel cancel = nullptr;
    Close close = nullptr;
    SetLanguage setLanguage = nullptr;  // optional: without it the server's own voice speaks
};

// The library stays loaded for the rest of the run: a speech thread left
// waiting on a slow server may still be inside it, and its own threads and
// the libraries it brings are not made to be unloaded.
std::optional<SpeechApi> loadApi(const QString& library, QString* why)
{
#ifdef _WIN32
    // Windows has no speech-dispatcher, and its own speech (SAPI) is not
    // used by the trainer: results are shown and sent in Morse only.
    Q_UNUSED(library);
    *why = QCoreApplication::translate("SpeechOutput", "the trainer has no speech output on Windows");
    return std::nullopt;
#else
    void* handle = dlopen(library.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *why = QCoreApplication::translate("SpeechOutput", "%1 was not found").arg(library);
        return std::nullopt;
    }
    SpeechApi api;
    api.open2 = reinterpret_cast<SpeechApi::Open2>(dlsym(handle, "spd_open2"));
    api.open = reinterpret_cast<SpeechApi::Open>(dlsym(handle, "spd_open"));
    api.say = reinterpret_cast<SpeechApi::Say>(dlsym(handle, "spd_say"));
    api.cancel = reinterpret_cast<SpeechApi::Cancel>(dlsym(handle, "spd_cancel"));
    api.close = reinterpret_cast<SpeechApi::Close>(dlsym(handle, "spd_close"));
    api.setLanguage = reinterpret_cast<SpeechApi::SetLanguage>(dlsym(handle, "spd_set_language"));
    if ((!api.open2 && !api.open) || !api.say || !api.cancel || !api.close) {
        *why = QCoreApplication::translate("SpeechOutput", "%1 lacks the calls the trainer needs").arg(library);
        dlclose(handle);
        return std::nullopt;
    }
    return api;
#endif
}

}  // namespace

// What the window's thread and the speech thread share, under `lock`.
struct SpeechOutput::Shared {
    std::mutex lock;
    std::condition_variable wake;     // a request, or stop
    std::condition_variable stopped;  // the thread has ended
    SpeechApi api;
    SpeechOutput* owner = nullptr;    // null once the object is gone
    bool stop = false;
    bool ended = false;
    bool connect = false;
    bool cancel = false;
    bool haveText = false;
    QByteArray text;
    QByteArray language;  // the voice's language, set at each connection; empty: the server's choice

    // Posts a state to the owner. Called with `lock` held, so the owner cannot go meanwhile.
    void post(State state, const QString& detail)
    {
        if (owner)
            QMetaObject::invokeMethod(owner, [o = owner, state, detail] { o->setState(state, detail); },
                                      Qt::QueuedConnection);
    }

    void run();
};

void SpeechOutput::Shared::run()
{
    void* connection = nullptr;
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
        wake.wait(held, [this] { return stop || connect || cancel || haveText; });
        if (stop)
            break;
        const bool wantCancel = cancel;
        const bool speak = haveText;
        const QByteArray saying = std::exchange(text, QByteArray());
        haveText = false;
        cancel = false;
        const bool wantConnect = connect || speak;
        connect = false;
        if (!connection && wantConnect) {
            post(State::Connecting, QString());
            held.unlock();
            char* error = nullptr;
            connection = api.open2 ? api.open2("dorvane-trainer", "results", nullptr, SpeechApi::SingleMode, nullptr,
                                               1, &error)
                                   : api.open("dorvane-trainer", "results", nullptr, SpeechApi::SingleMode);
            const QString why = error ? QString::fromLocal8Bit(error) : QString();
            std::free(error);
            held.lock();
            if (!connection) {
                post(State::NoServer, why);
                continue;  // the text goes unsaid; the next one tries again
            }
            if (api.setLanguage && !language.isEmpty()) {
                const QByteArray voice = language;
                held.unlock();
                // A language the server has no voice for leaves its default voice speaking.
                api.setLanguage(connection, voice.constData());
                held.lock();
            }
            post(State::Ready, QString());
            if (stop)
                break;
        }
        if (!connection)
            continue;
        held.unlock();
        bool lost = false;
        if (wantCancel || speak)
            lost = api.cancel(connection) < 0;
        if (speak && !lost)
            lost = api.say(connection, SpeechApi::MessagePriority, saying.constData()) < 0;
        if (lost) {
            api.close(connection);
            connection = nullptr;
        }
        held.lock();
        if (lost)
            post(State::NoServer, QCoreApplication::translate("SpeechOutput", "the speech server stopped answering"));
    }
    if (connection) {
        held.unlock();
        api.close(connection);
        held.lock();
    }
    ended = true;
    stopped.notify_all();
}

SpeechOutput::SpeechOutput(const QString& library, QObject* parent) : QObject(parent)
{
    QString why;
    std::optional<SpeechApi> api = loadApi(library, &why);
    if (!api) {
        detail_ = why;
        return;
    }
    state_ = State::NotConnected;
    shared_ = std::make_shared<Shared>();
    shared_->api = *api;
    shared_->owner = this;
    shared_->language = speechLanguage(InterfaceLanguage::loaded()).toLatin1();
    std::thread([shared = shared_] { shared->run(); }).detach();
}

QString SpeechOutput::speechLanguage(const QString& interfaceLanguage)
{
    // The pseudo-translation is a test's: its texts are English at heart,
    // spoken by whatever voice the desktop has.
    if (interfaceLanguage == QLatin1String("pseudo"))
        return {};
    return interfaceLanguage.isEmpty() ? QStringLiteral("en") : interfaceLanguage;
}

SpeechOutput::~SpeechOutput()
{
    if (!shared_)
        return;
    std::unique_lock<std::mutex> held(shared_->lock);
    shared_->owner = nullptr;
    shared_->stop = true;
    shared_->wake.notify_all();
    // A thread inside a connection attempt that hangs keeps only the shared
    // part alive and ends when the attempt does.
    shared_->stopped.wait_for(held, std::chrono::milliseconds(500), [this] { return shared_->ended; });
}

QString SpeechOutput::stateText() const
{
    switch (state_) {
    case State::NoLibrary:
#ifdef _WIN32
        return tr("Results cannot be spoken: %1 (Windows speech, SAPI, is not used).").arg(detail_);
#else
        return tr("Results cannot be spoken: speech-dispatcher is not installed (%1).").arg(detail_);
#endif
    case State::NotConnected:
    case State::Ready:
        return tr("Results are spoken through speech-dispatcher.");
    case State::Connecting:
        return tr("Connecting to speech-dispatcher...");
    case State::NoServer:
        return detail_.isEmpty()
                   ? tr("Results are not spoken: no speech-dispatcher server answered.")
                   : tr("Results are not spoken: no speech-dispatcher server answered (%1).").arg(detail_);
    }
    return QString();
}

void SpeechOutput::prepare()
{
    if (!shared_)
        return;
    std::lock_guard<std::mutex> held(shared_->lock);
    shared_->connect = true;
    shared_->wake.notify_all();
}

void SpeechOutput::say(const QString& text)
{
    if (!shared_ || text.isEmpty())
        return;
    std::lock_guard<std::mutex> held(shared_->lock);
    // A text not yet handed on is replaced: only the latest result is worth hearing.
    shared_->text = text.toUtf8();
    shared_->haveText = true;
    shared_->wake.notify_all();
}

void SpeechOutput::cancel()
{
    if (!shared_)
        return;
    std::lock_guard<std::mutex> held(shared_->lock);
    shared_->text.clear();
    shared_->haveText = false;
    shared_->cancel = true;
    shared_->wake.notify_all();
}

void SpeechOutput::setState(State state, const QString& detail)
{
    if (state == state_ && detail == detail_)
        return;
    state_ = state;
    detail_ = detail;
    emit StateChanged(state);
}
