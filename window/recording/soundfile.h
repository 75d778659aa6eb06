#pragma once

#include "sim/recording.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Where a sound file's bytes come from: a file on disk, or memory for the
// tests and the fuzzer. libsndfile reads through it at any offset.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The length in bytes; negative when it cannot be told.
    virtual std::int64_t size() = 0;
    // Copies up to count bytes from offset on into `into`: how many were
    // copied, 0 at or past the end, negative when the source failed.
    virtual std::int64_t readAt(std::int64_t offset, void* into, std::int64_t count) = 0;
};

// A file named in the file system's own encoding, read through the C
// library. A file that does not open fails as a source.
class FileSource final : public ByteSource {
public:
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::int64_t size() override;
    std::int64_t readAt(std::int64_t offset, void* into, std::int64_t count) override;

private:
    std::FILE* file_ = nullptr;
    // Where the file stands, so that reading on needs no seek; -1 when unknown.
    std::int64_t position_ = -1;
};

// Bytes held by the caller, which outlive the source.
class MemorySource final : public ByteSource {
public:
    MemorySource(const void* data, std::size_t size) : data_(static_cast<const unsigned char*>(data)), size_(size) {}

    std::int64_t size() override { return static_cast<std::int64_t>(size_); }
    std::int64_t readAt(std::int64_t offset, void* into, std::int64_t count) override;

private:
    const unsigned char* data_;
    std::size_t size_;
};

// Below 1 kHz a recording holds no tone above 500 Hz, where most tuning forks
// sound; no recorder records faster than 384 kHz.
inline constexpr int LowestSoundRate = 1000;
inline constexpr int HighestSoundRate = 384000;
// More channels than a studio's multitrack recorder has.
inline constexpr int MostSoundChannels = 64;

// Why a sound file was not taken; the lesson says it in the user's words.
enum class SoundRefusal {
    None,
    // The file has no bytes.
    Empty,
    // In no format libsndfile knows.
    NotSound,
    // A format libsndfile knows, but broken, or in an encoding it cannot
    // decode; the detail says which.
    Damaged,
    // It ends before its own header says it does: a WAV's data, a FLAC or
    // Ogg stream cut short.
    Truncated,
    // A sound file without a single frame.
    NoFrames,
    // A rate outside LowestSoundRate to HighestSoundRate.
    UnreasonableRate,
    // No channel, or more than MostSoundChannels.
    UnreasonableChannels,
    // Samples that are not numbers or infinite, as only a broken file of
    // floating-point samples holds.
    NotNumbers,
    // The file could not be read.
    ReadError,
};

struct SoundReading {
    // Empty unless refusal is None.
    Recording recording;
    SoundRefusal refusal = SoundRefusal::None;
    // libsndfile's own words, in English, where it gave the reason: why a
    // file is not a sound or is damaged.
    std::string detail;
};

// Reads a sound file through libsndfile: WAV of 8, 16, 24 or 32 bits or
// floating point, FLAC, Ogg Vorbis and whatever else it knows, at its own
// rate, every channel averaged into one. Reads no further than the first
// RecordingSeconds of frames, and marks the recording cut where more follow.
SoundReading readSoundFile(ByteSource& source);
