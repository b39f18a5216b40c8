#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// A scratch file that lives in memory only, reached by a path that opens it
// again (on Linux an anonymous memory file under /proc/self/fd). For data
// that is written once and read back at once, such as the capture an MP3
// lesson is encoded from, where going through the disk would only wait on its
// write-back. Gone when the object is.
class MemoryFile {
public:
    // Null when the system has no such file, or when `bytes` would take more
    // than a quarter of the machine's memory.
    static std::unique_ptr<MemoryFile> create(const char* name, std::int64_t bytes);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Opens the file itself, not a copy of it.
    QString path() const;

private:
    explicit MemoryFile(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};
