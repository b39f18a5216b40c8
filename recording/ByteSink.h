#pragma once

#include <QByteArray>
#include <QFile>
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

class FileSink : public ByteSink {
public:
    // Creates the file, or truncates an existing one.
    explicit FileSink(const QString& fileName);
    ~FileSink() override;
    bool isOpen() const { return file_.isOpen(); }
    bool write(const void* data, std::size_t byteCount) override;
    bool close() override;
    QString errorString() const override { return error_; }

private:
    QFile file_;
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
