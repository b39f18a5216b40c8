#include "sources/TextLoader.h"

#include <QFileInfo>
#include <QMetaObject>

#include <mutex>

struct TextLoader::Job {
    Request request;
    Done done;
    Cancellation cancellation;
    Result result;
    std::thread thread;
    // Held while the thread hands its result to the loader, and while the
    // loader lets go of a cancelled job: once cancel() returns, the thread
    // never reaches the loader again.
    std::mutex handOver;
    bool abandoned = false;
};

bool TextLoader::isQuick(const QString& path)
{
    // Anything but a regular file is refused without reading, at once.
    const QFileInfo info(path);
    return !info.isFile() || info.size() < QuickBytes;
}

TextLoader::Result TextLoader::load(const Request& request, const Cancellation* cancellation)
{
    if (request.kind != Kind::TextFile)
        return WordList::readAndFilter(request.path, request.kind == Kind::Words, request.settings, cancellation,
                                       request.held);
    PlainTextFile::ReadResult file =
        PlainTextFile::readForPlaying(request.path, PlainTextFile::MaximumBytes, cancellation, request.held);
    Result result;
    result.status = file.status;
    result.reason = std::move(file.reason);
    result.entries = std::move(file.lines);
    return result;
}

TextLoader::TextLoader(QObject* parent) : QObject(parent) {}

TextLoader::~TextLoader()
{
    cancel();
}

bool TextLoader::start(const Request& request, Done done)
{
    if (running_)
        return false;
    auto job = std::make_shared<Job>();
    job->request = request;
    job->done = std::move(done);
    running_ = job;
    job->thread = std::thread([this, job] {
        try {
            job->result = load(job->request, &job->cancellation);
        } catch (const Cancellation::Cancelled&) {
            return;
        } catch (const std::bad_alloc&) {
            job->result = {};
            job->result.status = PlainTextFile::Status::TooLarge;
            job->result.reason = tr("\"%1\" does not fit in memory.").arg(job->request.path);
        }
        // A call still queued when the loader goes is dropped with it.
        const std::lock_guard<std::mutex> lock(job->handOver);
        if (!job->abandoned)
            QMetaObject::invokeMethod(this, [this, job] { finished(job); }, Qt::QueuedConnection);
    });
    return true;
}

void TextLoader::finished(const std::shared_ptr<Job>& job)
{
    if (job != running_)  // cancelled meanwhile
        return;
    job->thread.join();
    running_.reset();
    Done done = std::move(job->done);
    done(std::move(job->result));
}

void TextLoader::cancel()
{
    if (!running_)
        return;
    const std::shared_ptr<Job> job = std::move(running_);
    job->cancellation.cancel();
    // The thread leaves at its next step but may still free what it read,
    // millions of lines of it: that is left to it, on its own.
    const std::lock_guard<std::mutex> lock(job->handOver);
    job->abandoned = true;
    job->thread.detach();
}
