#pragma once

#include "recording/Mp3Encoder.h"

#include <QString>

#include <memory>

// The MP3 encoder library, loaded at run time so that the program runs
// without it. On Windows it is "lame_enc.dll" beside the program, with the
// six entry points of its own; elsewhere the system's LAME library, reached
// through our own implementation of the same six entry points.
class Mp3EncoderLibrary {
public:
#ifdef _WIN32
    static constexpr const char* DefaultFileName = "lame_enc.dll";
#else
    static constexpr const char* DefaultFileName = "libmp3lame.so.0";
#endif

    // Null when the library cannot be loaded. Kept loaded while the object
    // lives. An empty fileName: DefaultFileName (on Windows the one beside
    // the program). problem, when given, tells why a library that is there
    // cannot be used: it failed to load, or it lacks entry points (then the
    // library is returned, incomplete); empty when there is none at all.
    static std::unique_ptr<Mp3EncoderLibrary> load(const QString& fileName = QString(), QString* problem = nullptr);
    ~Mp3EncoderLibrary();
    Mp3EncoderLibrary(const Mp3EncoderLibrary&) = delete;
    Mp3EncoderLibrary& operator=(const Mp3EncoderLibrary&) = delete;

    // One of the six entry points by its name; null when it is missing.
    void* entryPoint(const char* name) const;
    // All six looked up; complete() tells whether MP3 can be offered.
    Mp3Encoder::EntryPoints entryPoints() const;
    // The names of the six that are missing, comma-separated.
    QString missingEntryPoints() const;

private:
    Mp3EncoderLibrary() = default;
    void* handle_ = nullptr;
};
