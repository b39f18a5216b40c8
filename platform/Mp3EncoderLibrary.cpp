/*
 * Provides an MP3 encoder as a small set of C-style entry points, looked up by name. On Windows
 * they come from a DLL; elsewhere LAME's shared library is loaded and the functions here take the
 * same roles, translating each call to LAME. A caller loads the library, checks the entry points,
 * opens a stream from a settings record, encodes chunk by chunk, flushes with deinitStream and
 * frees with closeStream. Away from Windows all streams work through one process-wide table of
 * LAME functions, filled by the first load that finds every required one.
 */
#include "platform/Mp3EncoderLibrary.h"

#include "recording/EncoderConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <lame/lame.h>
#endif

#ifndef _WIN32
namespace {

// The LAME functions the entry points need, looked up in the loaded library.
struct LameApi {
    // The pointer types are taken from lame.h without using the functions themselves, so a
    // signature stays in step with the header while the address comes from dlsym.
    decltype(&lame_init) init = nullptr;
    decltype(&lame_set_in_samplerate) setInSampleRate = nullptr;
    decltype(&lame_set_num_channels) setChannels = nullptr;
    decltype(&lame_set_out_samplerate) setOutSampleRate = nullptr;
    decltype(&lame_set_mode) setMode = nullptr;
    decltype(&lame_set_brate) setBitrate = nullptr;
    decltype(&lame_set_quality) setQuality = nullptr;
    decltype(&lame_set_copyright) setCopyright = nullptr;
    decltype(&lame_set_original) setOriginal = nullptr;
    decltype(&lame_set_error_protection) setCrc = nullptr;
    decltype(&lame_set_extension) setPrivate = nullptr;
    decltype(&lame_set_disable_reservoir) setNoReservoir = nullptr;
    decltype(&lame_set_bWriteVbrTag) setWriteVbrTag = nullptr;
    decltype(&lame_set_emphasis) setEmphasis = nullptr;
    decltype(&lame_set_VBR) setVbr = nullptr;
    decltype(&lame_set_VBR_q) setVbrQuality = nullptr;
    decltype(&lame_set_VBR_mean_bitrate_kbps) setVbrMeanBitrate = nullptr;
    decltype(&lame_set_VBR_max_bitrate_kbps) setVbrMaxBitrate = nullptr;
    decltype(&lame_init_params) initParams = nullptr;
    decltype(&lame_get_version) mpegVersion = nullptr;
    decltype(&lame_get_framesize) frameSize = nullptr;
    decltype(&lame_encode_buffer_interleaved) encodeInterleaved = nullptr;
    decltype(&lame_encode_flush) flush = nullptr;
    decltype(&lame_close) close = nullptr;
    decltype(&get_lame_version) version = nullptr;
    // This and the next two may stay null in a table that counts as loaded, so each needs a test
    // before it is called.
    decltype(&lame_set_write_id3tag_automatic) setWriteId3Tag = nullptr;  // optional
    decltype(&lame_set_no_short_blocks) setNoShortBlocks = nullptr;        // optional
    decltype(&lame_set_lowpassfreq) setLowpass = nullptr;                  // optional

    // Looks up every name even after one is missing and returns false if a required one was. The
    // table is then only partly filled and must not be used.
    bool resolve(void* handle)
    {
        bool all = true;
        auto get = [&](auto& function, const char* name, bool required = true) {
            // The parameter is a reference to the member, and a cast needs the plain pointer type,
            // hence remove_reference_t.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            if (!function && required)
                all = false;
        };
        get(init, "lame_init");
        get(setInSampleRate, "lame_set_in_samplerate");
        get(setChannels, "lame_set_num_channels");
        get(setOutSampleRate, "lame_set_out_samplerate");
        get(setMode, "lame_set_mode");
        get(setBitrate, "lame_set_brate");
        get(setQuality, "lame_set_quality");
        get(setCopyright, "lame_set_copyright");
        get(setOriginal, "lame_set_original");
        get(setCrc, "lame_set_error_protection");
        get(setPrivate, "lame_set_extension");
        get(setNoReservoir, "lame_set_disable_reservoir");
        get(setWriteVbrTag, "lame_set_bWriteVbrTag");
        get(setEmphasis, "lame_set_emphasis");
        get(setVbr, "lame_set_VBR");
        get(setVbrQuality, "lame_set_VBR_q");
        get(setVbrMeanBitrate, "lame_set_VBR_mean_bitrate_kbps");
        get(setVbrMaxBitrate, "lame_set_VBR_max_bitrate_kbps");
        get(initParams, "lame_init_params");
        get(mpegVersion, "lame_get_version");
        get(frameSize, "lame_get_framesize");
        get(encodeInterleaved, "lame_encode_buffer_interleaved");
        get(flush, "lame_encode_flush");
        get(close, "lame_close");
        get(version, "get_lame_version");
        get(setWriteId3Tag, "lame_set_write_id3tag_automatic", false);
        get(setNoShortBlocks, "lame_set_no_short_blocks", false);
        get(setLowpass, "lame_set_lowpassfreq", false);
        return all;
    }
};

// The entry points are plain functions, so the library they work through is
// the process's one loaded copy.
LameApi loadedApi;
// Set once and not cleared again. That holds because the library is not unmapped, not even when an
// Mp3EncoderLibrary is destroyed, so the addresses in loadedApi stay valid.
bool apiLoaded = false;

// What a stream handle stands for: initStream allocates one and hands out its address as a number,
// and closeStream deletes it.
struct LameStream {
    lame_global_flags* flags = nullptr;
    int frameSize = 0;                // frames per MP3 frame
    std::uint32_t outputBytes = 0;    // size of the caller's output buffer
};

LameStream* streamOf(Mp3Encoder::Stream stream)
{
    // A handle of 0 becomes null, which the callers reject. Any other value is taken as an
    // address, so a handle must come from initStream and not be used after closeStream.
    return reinterpret_cast<LameStream*>(static_cast<std::uintptr_t>(stream));
}

// LAME's own rule for an output buffer that always suffices.
std::uint32_t outputBytesFor(int frames)
{
    // A frame size of 1152 gives 5 * 1152 / 4 + 7200 = 1440 + 7200 = 8640 bytes; 576 gives 720 +
    // 7200 = 7920.
    return std::uint32_t(5 * frames / 4 + 7200);
}

bool isMpeg1Rate(std::uint32_t rate)
{
    return rate == 32000 || rate == 44100 || rate == 48000;
}

// LAME's algorithm quality (0 best, 9 fastest) for a preset. A Morse tone is
// one sine with a few harmonics at its keying edges: it sounds the same at 9
// as at LAME's slower settings (the psychoacoustic model has nothing to mask),
// and the encoder runs in the send step, so "normal" (0) takes the fastest;
// "high" (2) buys quality with time.
int qualityFor(std::uint32_t preset)
{
    // Only 2 is singled out; an unfamiliar preset also gets 9.
    return preset == 2 ? 2 : 9;
}

// Applies the record's settings; false for a setting LAME cannot take.
bool configure(const LameApi& api, lame_global_flags* flags, const std::uint8_t* record)
{
    using F = EncoderConfig;
    // Offsets are in bytes. initStream has made sure that the record reaches through NoReservoir;
    // Lowpass may lie past the end of a shorter record, so it is read below only when StructSize
    // covers its four bytes.
    auto field = [record](std::size_t offset) { return EncoderConfig::read32(record, offset); };
    const std::uint32_t rate = field(F::SampleRate);
    const bool mpeg1 = field(F::MpegVersion) == 1;
    // Zero leaves the choice to LAME. A record with MPEG-1, 44100 Hz and zero here is therefore
    // pinned to 44100, while an input rate that MPEG-1 does not have stays at zero.
    std::uint32_t outRate = field(F::ReSampleRate);
    // Left to itself LAME takes a lower, MPEG-2 rate for low bit rates.
    if (outRate == 0 && mpeg1 && isMpeg1Rate(rate))
        outRate = rate;
    const std::uint32_t mode = field(F::Mode);
    // Tested before the cast to MPEG_mode: 0 to 3 are stereo, joint stereo, dual channel and mono,
    // and the enumerators after them are no usable modes.
    if (mode > 3)
        return false;
    int failures = 0;
    // LAME's setters report a refusal as a negative result. Refusals are counted rather than
    // returned at once, so the remaining settings are still applied and one test at the end
    // decides.
    auto check = [&failures](int result) { failures += result < 0 ? 1 : 0; };
    check(api.setInSampleRate(flags, int(rate)));
    // The input is two interleaved channels even when the mode is mono; LAME then mixes them down.
    // The chunk sizes in initStream and encodeChunk rest on this.
    check(api.setChannels(flags, 2));
    check(api.setOutSampleRate(flags, int(outRate)));
    check(api.setMode(flags, MPEG_mode(mode)));
    check(api.setEmphasis(flags, int(field(F::Emphasis))));
    check(api.setQuality(flags, qualityFor(field(F::Preset))));
    check(api.setPrivate(flags, field(F::Private) ? 1 : 0));
    check(api.setCrc(flags, field(F::Crc) ? 1 : 0));
    check(api.setCopyright(flags, field(F::Copyright) ? 1 : 0));
    check(api.setOriginal(flags, field(F::Original) ? 1 : 0));
    check(api.setWriteVbrTag(flags, field(F::WriteVbrHeader) ? 1 : 0));
    check(api.setNoReservoir(flags, field(F::NoReservoir) ? 1 : 0));
    if (field(F::EnableVbr)) {
        const std::uint32_t method = field(F::VbrMethod);
        // Method 4 selects average bit rate and 1 the older variable method; other values take
        // LAME's default variable method.
        const vbr_mode vbr = method == 4 ? vbr_abr : method == 1 ? vbr_rh : vbr_default;
        check(api.setVbr(flags, vbr));
        check(api.setVbrQuality(flags, int(field(F::VbrQuality))));
        // A mean rate has a meaning only for average bit rate. The record holds it in bits per
        // second and LAME wants kilobits: 128000 becomes 128. The maximum and the constant rate
        // are passed on undivided.
        if (vbr == vbr_abr)
            check(api.setVbrMeanBitrate(flags, int(field(F::VbrAbrBps) / 1000)));
        if (field(F::MaxBitrate))
            check(api.setVbrMaxBitrate(flags, int(field(F::MaxBitrate))));
    } else {
        check(api.setVbr(flags, vbr_off));
        check(api.setBitrate(flags, int(field(F::Bitrate))));
    }
    // Every keyed edge of a Morse tone would switch to short blocks; long
    // blocks keep the edges within 3 ms at about a fifth less CPU.
    if (api.setNoShortBlocks)
        api.setNoShortBlocks(flags, 1);
    // Less to filter and to quantize where the caller knows nothing lies above.
    if (field(F::StructSize) >= F::Lowpass + 4 && field(F::Lowpass) > 0 && api.setLowpass)
        check(api.setLowpass(flags, int(field(F::Lowpass))));
    if (api.setWriteId3Tag)
        api.setWriteId3Tag(flags, 0);  // the recording appends a tag of its own
    return failures == 0;
}

Mp3Encoder::Result initStream(const std::uint8_t* record, std::uint32_t* samplesPerChunk,
                              std::uint32_t* outputBufferBytes, Mp3Encoder::Stream* stream)
{
    using F = EncoderConfig;
    if (!apiLoaded)
        return Mp3Encoder::NoMoreHandles;
    if (!record || !samplesPerChunk || !outputBufferBytes || !stream)
        return Mp3Encoder::InvalidParameters;
    // The kind and the length are checked before any other setting is read. The 4 is the size of
    // the NoReservoir field, which must lie wholly inside the record.
    if (EncoderConfig::read32(record, F::ConfigKind) != EncoderConfig::LameConfigKind
        || EncoderConfig::read32(record, F::StructSize) < F::NoReservoir + 4)
        return Mp3Encoder::InvalidFormat;
    const LameApi& api = loadedApi;
    lame_global_flags* flags = api.init();
    if (!flags)
        return Mp3Encoder::NoMoreHandles;
    const bool mpeg1 = EncoderConfig::read32(record, F::MpegVersion) == 1;
    // The order matters: settings first, then lame_init_params, which fixes the output rate, and
    // only then is the MPEG version known. If the record asks for MPEG-1 but LAME settled on a
    // 22050 Hz output, lame_get_version does not give 1 and the stream is refused instead of
    // producing frames of another kind than the caller expects.
    if (!configure(api, flags, record) || api.initParams(flags) < 0
        || (api.mpegVersion(flags) == 1) != mpeg1) {
        // The flags belong to this function until a LameStream holds them, so a refusal frees them
        // here. The caller's outputs have not been written at that point.
        api.close(flags);
        return Mp3Encoder::InvalidParameters;
    }
    auto* lame = new LameStream;
    lame->flags = flags;
    // Valid only after lame_init_params. It counts sample pairs, while the caller is told single
    // values: 1152 becomes 2304 per chunk.
    lame->frameSize = api.frameSize(flags);
    lame->outputBytes = outputBytesFor(lame->frameSize);
    *samplesPerChunk = std::uint32_t(lame->frameSize) * 2;
    *outputBufferBytes = lame->outputBytes;
    *stream = Mp3Encoder::Stream(reinterpret_cast<std::uintptr_t>(lame));
    return Mp3Encoder::Success;
}

Mp3Encoder::Result encodeChunk(Mp3Encoder::Stream stream, std::uint32_t sampleValues,
                               const std::int16_t* samples, std::uint8_t* output,
                               std::uint32_t* outputBytes)
{
    LameStream* lame = streamOf(stream);
    // The output buffer must hold the size that initStream reported; outputBytes only returns a
    // count and is not read as a capacity.
    if (!lame || !outputBytes)
        return Mp3Encoder::InvalidHandle;
    *outputBytes = 0;
    // A chunk may be shorter than a frame but not longer, because the output buffer was sized for
    // one frame. An odd count would split a left and right pair.
    if (sampleValues > std::uint32_t(lame->frameSize) * 2 || sampleValues % 2 != 0)
        return Mp3Encoder::BufferTooSmall;
    // An empty chunk succeeds with 0 bytes, and neither samples nor output is touched.
    if (sampleValues == 0)
        return Mp3Encoder::Success;
    // LAME only reads the samples.
    const int bytes = loadedApi.encodeInterleaved(lame->flags, const_cast<short*>(samples),
                                                  int(sampleValues / 2), output, int(lame->outputBytes));
    // Zero is no error: LAME holds samples back until it can finish a frame, so a successful call
    // may give no bytes. After a negative result the count stays 0.
    if (bytes < 0)
        return Mp3Encoder::InvalidParameters;
    *outputBytes = std::uint32_t(bytes);
    return Mp3Encoder::Success;
}

Mp3Encoder::Result deinitStream(Mp3Encoder::Stream stream, std::uint8_t* output, std::uint32_t* outputBytes)
{
    LameStream* lame = streamOf(stream);
    if (!lame || !outputBytes)
        return Mp3Encoder::InvalidHandle;
    // Brings out what LAME still holds back, so it belongs after the last chunk; without it the
    // end of the sound would be missing. The stream stays allocated until closeStream.
    const int bytes = loadedApi.flush(lame->flags, output, int(lame->outputBytes));
    *outputBytes = bytes > 0 ? std::uint32_t(bytes) : 0;
    return bytes < 0 ? Mp3Encoder::InvalidParameters : Mp3Encoder::Success;
}

Mp3Encoder::Result closeStream(Mp3Encoder::Stream stream)
{
    LameStream* lame = streamOf(stream);
    if (!lame)
        return Mp3Encoder::InvalidHandle;
    // LAME's state goes first, since the pointer to it is kept in the structure deleted next.
    // Samples not yet flushed are lost.
    loadedApi.close(lame->flags);
    delete lame;
    return Mp3Encoder::Success;
}

void version(Mp3Encoder::VersionInfo* info)
{
    if (!info)
        return;
    std::memset(info->text, 0, sizeof info->text);
    // "LAME " takes 5 bytes and the terminating zero 1, hence the 6 below: in a field of 32 bytes,
    // up to 26 characters of the version would fit. With no library loaded the text is just "LAME
    // ".
    std::strncpy(info->text, "LAME ", sizeof info->text - 1);
    if (apiLoaded)
        std::strncat(info->text, loadedApi.version(), sizeof info->text - 6);
}

// Our streams are constant bit rate without a VBR header, so there is none to write.
Mp3Encoder::Result writeVbrHeader(const char*)
{
    return Mp3Encoder::NotSupported;
}

}  // namespace
#endif

// Returns null when the library cannot be loaded. One that loads but lacks entry points is still
// returned, with the problem text naming them, so callers must check for completeness too. problem
// may be null; away from Windows it stays empty when dlopen fails.
std::unique_ptr<Mp3EncoderLibrary> Mp3EncoderLibrary::load(const QString& givenName, QString* problem)
{
    if (problem)
        problem->clear();
    std::unique_ptr<Mp3EncoderLibrary> library(new Mp3EncoderLibrary);
#ifdef _WIN32
    // Only the one beside the program, never one found on the search path.
    const QString fileName = givenName.isEmpty()
        ? QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(DefaultFileName))
        : givenName;
    // Windows needs backslashes here for the altered search path to work. The messages show the
    // same form.
    const QString nativeName = QDir::toNativeSeparators(fileName);
    // A missing file at a full path is reported by null alone, without a problem text.
    if (QDir::isAbsolutePath(fileName) && !QFile::exists(fileName))
        return nullptr;
    // A file that is no DLL, or one whose own DLLs are missing, fails here
    // without a box from the system.
    DWORD previousMode = 0;
    ::SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    // With a full path, the DLL's own dependencies are looked for in its folder instead of the
    // program's. The flag is not defined for relative names, so they go without it.
    library->handle_ = LoadLibraryExW(reinterpret_cast<LPCWSTR>(nativeName.utf16()), nullptr,
                                      QDir::isAbsolutePath(fileName) ? LOAD_WITH_ALTERED_SEARCH_PATH : 0);
    // Read before the error mode is restored, because that call may overwrite it.
    const DWORD error = ::GetLastError();
    ::SetThreadErrorMode(previousMode, nullptr);
    if (!library->handle_) {
        // ERROR_MOD_NOT_FOUND covers both a missing file and a missing dependency. The branch
        // below tells them apart by whether the file exists.
        if (problem && error != ERROR_MOD_NOT_FOUND) {
            wchar_t* text = nullptr;
            ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
            // The system may have no text for the code, in which case the number is shown. Its
            // messages end in a full stop, which is cut because the reason goes inside brackets.
            QString reason = text ? QString::fromWCharArray(text).trimmed()
                                  : QCoreApplication::translate("Mp3EncoderLibrary", "error %1").arg(error);
            if (reason.endsWith(QLatin1Char('.')))
                reason.chop(1);
            // Inserts were ignored above, so a system text can still hold a bare %1: "%1 is not a
            // valid Win32 application" becomes "the file is not a valid Win32 application".
            reason.replace(QLatin1String("%1"), QCoreApplication::translate("Mp3EncoderLibrary", "the file"));
            ::LocalFree(text);
            *problem = QCoreApplication::translate("Mp3EncoderLibrary", "%1 could not be loaded (%2)")
                           .arg(nativeName, reason);
        } else if (problem && QFile::exists(fileName)) {
            *problem = QCoreApplication::translate("Mp3EncoderLibrary",
                                                   "%1 could not be loaded (a library it needs is missing)")
                           .arg(nativeName);
        }
        return nullptr;
    }
#else
    const QString fileName = givenName.isEmpty() ? QString::fromLatin1(DefaultFileName) : givenName;
    // RTLD_NOW makes a library with unresolved functions fail here rather than in the middle of an
    // encoding; RTLD_LOCAL keeps its symbols from being used by other libraries.
    library->handle_ = dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library->handle_)
        return nullptr;
#endif
#ifndef _WIN32
    if (!apiLoaded) {
        // Filled aside and copied only when complete, so a failed attempt leaves the shared table
        // as it was. Once a table is in place, a later load keeps it, even if it opened another
        // file.
        LameApi api;
        if (api.resolve(library->handle_)) {
            loadedApi = api;
            apiLoaded = true;
        }
    }
#endif
    if (problem && !library->entryPoints().complete())
        *problem = QCoreApplication::translate("Mp3EncoderLibrary", "%1 lacks the entry points %2")
#ifdef _WIN32
                       .arg(nativeName, library->missingEntryPoints());
#else
                       .arg(fileName, library->missingEntryPoints());
#endif
    return library;
}

QString Mp3EncoderLibrary::missingEntryPoints() const
{
    // Away from Windows the answer is all the names or none, as entryPoint gives nothing until the
    // table is loaded. A DLL is asked name by name.
    QStringList missing;
    for (const char* name : {Mp3Encoder::InitStreamName, Mp3Encoder::EncodeChunkName, Mp3Encoder::DeinitStreamName,
                             Mp3Encoder::CloseStreamName, Mp3Encoder::VersionName, Mp3Encoder::WriteVbrHeaderName})
        if (!entryPoint(name))
            missing << QString::fromLatin1(name);
    return missing.join(QStringLiteral(", "));
}

Mp3EncoderLibrary::~Mp3EncoderLibrary()
{
    // The library stays mapped: entry points taken from it may still be held.
}

void* Mp3EncoderLibrary::entryPoint(const char* name) const
{
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
#else
    if (!apiLoaded)
        return nullptr;
    struct Named {
        const char* name;
        void* function;
    };
    // Answers by name as GetProcAddress does for a DLL, so the rest of the class is the same on
    // both systems. An unknown name gives null.
    const Named ours[] = {
        {Mp3Encoder::InitStreamName, reinterpret_cast<void*>(&initStream)},
        {Mp3Encoder::EncodeChunkName, reinterpret_cast<void*>(&encodeChunk)},
        {Mp3Encoder::DeinitStreamName, reinterpret_cast<void*>(&deinitStream)},
        {Mp3Encoder::CloseStreamName, reinterpret_cast<void*>(&closeStream)},
        {Mp3Encoder::VersionName, reinterpret_cast<void*>(&version)},
        {Mp3Encoder::WriteVbrHeaderName, reinterpret_cast<void*>(&writeVbrHeader)},
    };
    for (const Named& entry : ours)
        if (std::strcmp(entry.name, name) == 0)
            return entry.function;
    return nullptr;
#endif
}

Mp3Encoder::EntryPoints Mp3EncoderLibrary::entryPoints() const
{
    // Looked up anew on each call; a name that is not found leaves a null pointer. A looked-up
    // address carries no type, so each function must match the signature it is cast to here, which
    // the compiler cannot check.
    Mp3Encoder::EntryPoints points;
    points.beInitStream = reinterpret_cast<Mp3Encoder::InitStream>(entryPoint(Mp3Encoder::InitStreamName));
    points.beEncodeChunk = reinterpret_cast<Mp3Encoder::EncodeChunk>(entryPoint(Mp3Encoder::EncodeChunkName));
    points.beDeinitStream = reinterpret_cast<Mp3Encoder::DeinitStream>(entryPoint(Mp3Encoder::DeinitStreamName));
    points.beCloseStream = reinterpret_cast<Mp3Encoder::CloseStream>(entryPoint(Mp3Encoder::CloseStreamName));
    points.beVersion = reinterpret_cast<Mp3Encoder::Version>(entryPoint(Mp3Encoder::VersionName));
    points.beWriteVBRHeader =
        reinterpret_cast<Mp3Encoder::WriteVbrHeader>(entryPoint(Mp3Encoder::WriteVbrHeaderName));
    return points;
}
