#pragma once

#include "sources/Cancellation.h"
#include "sources/PlainTextFile.h"
#include "sources/WordList.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

// Reads and prepares a word list, a contact file or a text file to play on
// a thread of its own, so that a file of many megabytes neither holds the
// window nor delays its close. One load at a time; the result comes back on
// the loader's thread as a queued call.
class TextLoader : public QObject {
    Q_OBJECT
public:
    enum class Kind { Words, Contacts, TextFile };

    struct Request {
        QString path;
        Kind kind = Kind::TextFile;
        WordList::Settings settings;  // for Words
        EightBitText::Held held;      // the codes above 127 the sending table holds
    };

    // status and reason as the file was read; entries are the prepared
    // entries of a word list (not yet capped) or contact file, or the lines
    // of a text file.
    using Result = WordList::Prepared;
    using Done = std::function<void(Result)>;

    // Files below this size are read where they are asked for: a few
    // milliseconds, with the answer at once.
    static constexpr qint64 QuickBytes = 1 << 20;
    static bool isQuick(const QString& path);

    // The whole job on the calling thread.
    static Result load(const Request& request, const Cancellation* cancellation = nullptr);

    explicit TextLoader(QObject* parent = nullptr);
    ~TextLoader() override;  // cancels a load still running

    // Starts loading; done runs on this object's thread once the result is
    // there, unless the load is cancelled first. False while another runs.
    bool start(const Request& request, Done done);
    bool isLoading() const { return running_ != nullptr; }
    // Ends a running load at its next step without waiting for its thread;
    // done is not called.
    void cancel();

private:
    struct Job;
    void finished(const std::shared_ptr<Job>& job);
    std::shared_ptr<Job> running_;
};
