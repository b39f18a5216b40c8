#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>

// Where an encoder's bytes go: a file, or memory for tests.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // All of it or a failure.
    virtual bool write(const void* data, std::size_t byteCount) = 0;
    // Flushes and closes; false when something written was lost.
    virtual bool close() { return true; }
    virtual QString errorString() const { return {}; }
};

// Unbuffered: what write() took is in the file, and a failure names its
// cause (a full disk, a file-size limit) as the system gives it.
class FileSink : public ByteSink {
public:
    // Creates the file, or truncates an existing regular one; anything else
    // under the name is refused (see RegularFile).
    explicit FileSink(const QString& fileName);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    bool isOpen() const { return handle_ >= 0; }
    bool write(const void* data, std::size_t byteCount) override;
    bool close() override;
    QString errorString() const override { return error_; }

private:
    int handle_ = -1;
    QString error_;
};

class MemorySink : public ByteSink {
public:
    // What the sink took; outlives the sink, which its target owns.
    struct Store {
        QByteArray bytes;
        bool closed = false;
    };

    // failAfter: the number of bytes taken before writes start to fail; -1 never.
    explicit MemorySink(qsizetype failAfter = -1) : failAfter_(failAfter) {}
    bool write(const void* data, std::size_t byteCount) override;
    bool close() override
    {
        store->closed = true;
        return true;
    }
    QString errorString() const override { return QStringLiteral("No space left on device"); }

    std::shared_ptr<Store> store = std::make_shared<Store>();

private:
    qsizetype failAfter_;
};
