#include "window/recording/soundfile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <sys/types.h>
#include <utility>
#include <vector>

FileSource::FileSource(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}

FileSource::~FileSource()
{
    if (file_)
        std::fclose(file_);
}

std::int64_t FileSource::size()
{
    if (!file_ || fseeko(file_, 0, SEEK_END) != 0)
        return -1;
    const off_t end = ftello(file_);
    position_ = end;
    return end;
}

std::int64_t FileSource::readAt(std::int64_t offset, void* into, std::int64_t count)
{
    if (!file_)
        return -1;
    if (offset != position_) {
        if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) {
            position_ = -1;
            return -1;
        }
        position_ = offset;
    }
    const std::size_t got = std::fread(into, 1, static_cast<std::size_t>(count), file_);
    if (got < static_cast<std::size_t>(count) && std::ferror(file_)) {
        std::clearerr(file_);
        position_ = -1;
        return -1;
    }
    position_ += static_cast<std::int64_t>(got);
    return static_cast<std::int64_t>(got);
}

std::int64_t MemorySource::readAt(std::int64_t offset, void* into, std::int64_t count)
{
    if (offset < 0 || count < 0)
        return -1;
    if (static_cast<std::uint64_t>(offset) >= size_)
        return 0;
    const std::size_t at = static_cast<std::size_t>(offset);
    const std::size_t copied = std::min(static_cast<std::size_t>(count), size_ - at);
    std::memcpy(into, data_ + at, copied);
    return static_cast<std::int64_t>(copied);
}

namespace {

// libsndfile's view of a source: a file it seeks in and reads from.
struct Glue {
    ByteSource& source;
    std::int64_t length = 0;
    std::int64_t position = 0;
    // The source failed: libsndfile saw the end of the file, and the
    // reading is refused as a read error whatever libsndfile made of it.
    bool failed = false;
};

Glue& glueOf(void* user) { return *static_cast<Glue*>(user); }

sf_count_t glueLength(void* user) { return glueOf(user).length; }

sf_count_t glueSeek(sf_count_t offset, int whence, void* user)
{
    Glue& glue = glueOf(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? glue.position : glue.length;
    if ((offset > 0 && base > std::numeric_limits<sf_count_t>::max() - offset) || base + offset < 0)
        return -1;
    glue.position = base + offset;
    return glue.position;
}

sf_count_t glueRead(void* into, sf_count_t count, void* user)
{
    Glue& glue = glueOf(user);
    if (count <= 0 || glue.failed)
        return 0;
    const std::int64_t got = glue.source.readAt(glue.position, into, count);
    if (got < 0) {
        glue.failed = true;
        return 0;
    }
    glue.position += got;
    return got;
}

sf_count_t glueWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t glueTell(void* user) { return glueOf(user).position; }

struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

std::uint32_t word(const unsigned char* bytes, bool bigEndian)
{
    return bigEndian ? std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3]
                     : std::uint32_t(bytes[3]) << 24 | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[1]) << 8 | bytes[0];
}

// Whether a WAV's data chunk says it is longer than the bytes after it.
// libsndfile reads what is there and says nothing of the rest. A length of 0
// or 0xffffffff is a recorder's that never closed its file (or an RF64's),
// which holds as much as the file does.
bool wavDataCutShort(ByteSource& source, std::int64_t length)
{
    unsigned char head[12];
    if (source.readAt(0, head, sizeof head) != sizeof head)
        return false;
    const bool little = std::memcmp(head, "RIFF", 4) == 0;
    const bool big = std::memcmp(head, "RIFX", 4) == 0;
    if (!(little || big) || std::memcmp(head + 8, "WAVE", 4) != 0)
        return false;
    std::int64_t at = sizeof head;
    // A file of thousands of chunks before its data is no recording; the
    // bound keeps a crafted one from being walked byte by byte.
    for (int chunks = 0; chunks < 1000 && at + 8 <= length; ++chunks) {
        unsigned char chunk[8];
        if (source.readAt(at, chunk, sizeof chunk) != sizeof chunk)
            return false;
        const std::uint32_t size = word(chunk + 4, big);
        if (std::memcmp(chunk, "data", 4) == 0)
            return size != 0 && size != 0xffffffff && at + 8 + std::int64_t(size) > length;
        at += 8 + std::int64_t(size) + (size & 1);
    }
    return false;
}

SoundReading refused(SoundRefusal why, std::string detail = {})
{
    SoundReading reading;
    reading.refusal = why;
    reading.detail = std::move(detail);
    return reading;
}

} // namespace

SoundReading readSoundFile(ByteSource& source)
{
    Glue glue {source};
    glue.length = source.size();
    if (glue.length < 0)
        return refused(SoundRefusal::ReadError);
    if (glue.length == 0)
        return refused(SoundRefusal::Empty);

    SF_VIRTUAL_IO io {glueLength, glueSeek, glueRead, glueWrite, glueTell};
    SF_INFO info {};
    const std::unique_ptr<SNDFILE, Closer> file(sf_open_virtual(&io, SFM_READ, &info, &glue));
    if (glue.failed)
        return refused(SoundRefusal::ReadError);
    if (!file) {
        const bool known = sf_error(nullptr) != SF_ERR_UNRECOGNISED_FORMAT;
        return refused(known ? SoundRefusal::Damaged : SoundRefusal::NotSound, sf_strerror(nullptr));
    }
    if (info.channels < 1 || info.channels > MostSoundChannels)
        return refused(SoundRefusal::UnreasonableChannels);
    if (info.samplerate < LowestSoundRate || info.samplerate > HighestSoundRate)
        return refused(SoundRefusal::UnreasonableRate);
    if (wavDataCutShort(source, glue.length))
        return refused(SoundRefusal::Truncated);
    // A whole Ogg stream ends with a page that gives its length, which
    // libsndfile finds unless the file was cut.
    if (info.frames == SF_COUNT_MAX && (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG)
        return refused(SoundRefusal::Truncated);
    // A stream written as it was recorded may not say its length (a FLAC's
    // is then 0).
    const bool lengthKnown = info.frames > 0 && info.frames != SF_COUNT_MAX;

    SoundReading reading;
    Recording& recording = reading.recording;
    recording.sampleRate = info.samplerate;
    const std::size_t limit = recordingSampleLimit(info.samplerate);
    const int channels = info.channels;
    constexpr sf_count_t ChunkFrames = 4096;
    std::vector<float> chunk(static_cast<std::size_t>(ChunkFrames * channels));
    while (recording.samples.size() < limit) {
        const sf_count_t wanted = std::min<sf_count_t>(ChunkFrames, static_cast<sf_count_t>(limit - recording.samples.size()));
        const sf_count_t got = sf_readf_float(file.get(), chunk.data(), wanted);
        if (got <= 0)
            break;
        for (sf_count_t frame = 0; frame < got; ++frame) {
            double sum = 0;
            for (int channel = 0; channel < channels; ++channel)
                sum += chunk[static_cast<std::size_t>(frame * channels + channel)];
            const float sample = static_cast<float>(sum / channels);
            if (!std::isfinite(sample))
                return refused(SoundRefusal::NotNumbers);
            recording.samples.push_back(sample);
        }
    }
    if (glue.failed)
        return refused(SoundRefusal::ReadError);
    // A stream that stops short of the length it gives was cut, whatever
    // its decoder made of the end it met (a FLAC's loses its sync).
    const std::size_t read = recording.samples.size();
    if (lengthKnown && read < std::min(static_cast<std::size_t>(info.frames), limit))
        return refused(SoundRefusal::Truncated);
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        return refused(SoundRefusal::Damaged, sf_strerror(file.get()));
    if (read == 0)
        return refused(SoundRefusal::NoFrames);
    if (read == limit) {
        // Whether more follow is asked of the header where it says, and
        // else of one more frame.
        recording.cut = lengthKnown ? static_cast<std::size_t>(info.frames) > limit : sf_readf_float(file.get(), chunk.data(), 1) > 0;
        if (glue.failed)
            return refused(SoundRefusal::ReadError);
    }
    return reading;
}
