/*
 * Reads the fuzzer's bytes from memory through readSoundFile and notes each rule the reading
 * breaks. A refusal must leave no samples, and must carry detail words exactly when it is NotSound
 * or Damaged. It may be Empty only for zero bytes, and ReadError counts as a fault, since memory
 * cannot fail to be read. An accepted recording needs a whole rate within the two bounds, between
 * one sample and recordingSampleLimit(rate), finite samples, and cut set only at that limit.
 */
#include "fuzz/soundfile_check.h"

#include "fuzz/violations.h"
#include "window/recording/soundfile.h"

#include <cmath>

std::vector<std::string> checkSoundFile(const std::uint8_t* data, std::size_t size)
{
    Violations v;
    MemorySource source(data, size);
    const SoundReading reading = readSoundFile(source);
    const Recording& recording = reading.recording;
    v.require(reading.refusal >= SoundRefusal::None && reading.refusal <= SoundRefusal::ReadError, "a refusal the lesson can word");
    v.require(reading.refusal != SoundRefusal::ReadError, "memory never fails to be read");
    if (reading.refusal != SoundRefusal::None) {
        v.require(recording.samples.empty(), "nothing taken from a refused file");
        const bool libsndfileSays = reading.refusal == SoundRefusal::NotSound || reading.refusal == SoundRefusal::Damaged;
        // The != holds only when detail is empty for other refusals and non-empty for NotSound and
        // Damaged.
        v.require(reading.detail.empty() != libsndfileSays, "libsndfile's words where it gave the reason");
        v.require(reading.refusal != SoundRefusal::Empty || size == 0, "only no bytes are empty");
        return v.found();
    }

    v.require(reading.detail.empty(), "no words with a recording taken");
    const double rate = recording.sampleRate;
    v.require(rate >= LowestSoundRate && rate <= HighestSoundRate && rate == std::floor(rate), "a reasonable whole rate");
    const std::size_t limit = recordingSampleLimit(rate);
    v.require(!recording.samples.empty() && recording.samples.size() <= limit, "a frame at least, the first minute at most");
    // A recording cut short of the limit would mean samples were dropped before the minute was
    // full.
    v.require(!recording.cut || recording.samples.size() == limit, "cut only with the minute full");
    bool finite = true;
    for (const float sample : recording.samples)
        finite = finite && std::isfinite(sample);
    v.require(finite, "finite samples");
    return v.found();
}
