/*
 * Makes an anonymous memory file and names it through /proc/self/fd, so the path holds within this
 * process and while the object keeps the descriptor open.
 */
#include "platform/MemoryFile.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

std::unique_ptr<MemoryFile> MemoryFile::create(const char* name, std::int64_t bytes)
{
#ifdef __linux__
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageBytes = sysconf(_SC_PAGESIZE);
    // The size is checked, not reserved: with 8 GiB of memory, requests above 2 GiB are refused.
    if (bytes < 0 || pages <= 0 || pageBytes <= 0 || bytes > std::int64_t(pages) * pageBytes / 4)
        return nullptr;
    const int descriptor = memfd_create(name, MFD_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    return std::unique_ptr<MemoryFile>(new MemoryFile(descriptor));
#else
    (void)name;
    (void)bytes;
    return nullptr;
#endif
}

MemoryFile::~MemoryFile()
{
#ifdef __linux__
    if (descriptor_ >= 0)
        ::close(descriptor_);
#endif
}

QString MemoryFile::path() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(descriptor_);
}
