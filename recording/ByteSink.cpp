#include "recording/ByteSink.h"

FileSink::FileSink(const QString& fileName) : file_(fileName)
{
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        error_ = file_.errorString();
}

FileSink::~FileSink()
{
    close();
}

bool FileSink::write(const void* data, std::size_t byteCount)
{
    if (!file_.isOpen())
        return false;
    if (file_.write(static_cast<const char*>(data), qint64(byteCount)) == qint64(byteCount))
        return true;
    error_ = file_.errorString();
    return false;
}

bool FileSink::close()
{
    if (!file_.isOpen())
        return error_.isEmpty();
    const bool flushed = file_.flush();
    if (!flushed && error_.isEmpty())
        error_ = file_.errorString();
    file_.close();
    return flushed && error_.isEmpty();
}

bool MemorySink::write(const void* data, std::size_t byteCount)
{
    if (failAfter_ >= 0 && store->bytes.size() + qsizetype(byteCount) > failAfter_)
        return false;
    store->bytes.append(static_cast<const char*>(data), qsizetype(byteCount));
    return true;
}
