#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>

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
    // failAfter: the number of bytes taken before writes start to fail; -1 never.
    explicit MemorySink(qsizetype failAfter = -1) : failAfter_(failAfter) {}
    bool write(const void* data, std::size_t byteCount) override;
    bool close() override
    {
        closed = true;
        return true;
    }
    QString errorString() const override { return QStringLiteral("No space left on device"); }

    QByteArray bytes;
    bool closed = false;

private:
    qsizetype failAfter_;
};
