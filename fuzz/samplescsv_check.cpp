/*
 * Feeds the fuzzer's bytes to readSamplesCsv and notes, through Violations, each rule the reading
 * breaks. A refused reading must carry no samples and a line number that fits its refusal. An
 * accepted one must hold at least two finite samples at a positive, finite rate, the last falling
 * within RecordingSeconds. When it is small enough, it is written again with evenCsv and read
 * back, and must return the same samples and nearly the same rate.
 */
#include "fuzz/samplescsv_check.h"

#include "fuzz/violations.h"
#include "sim/numbers.h"
#include "sim/samplescsv.h"

#include <cmath>
#include <string_view>

namespace {

// A recording as an even CSV: the times to the last digit, the values with
// the nine digits that write a float exactly.
std::string evenCsv(const Recording& recording)
{
    // Sample k is written at time k / sampleRate to 17 digits, so reading it back can recover the
    // rate; at 8000 a second the times run 0, 0.000125, 0.00025 and so on.
    std::string text = "t,value\n";
    for (std::size_t k = 0; k < recording.samples.size(); ++k)
        text += significantText(static_cast<double>(k) / recording.sampleRate, 17) + "," + significantText(recording.samples[k], 9) + "\n";
    return text;
}

} // namespace

std::vector<std::string> checkSamplesCsv(const std::uint8_t* data, std::size_t size)
{
    Violations v;
    const CsvReading reading = readSamplesCsv(std::string_view(reinterpret_cast<const char*>(data), size));
    const Recording& recording = reading.recording;
    // The range test leans on the enum's order, so any value cast into CsvRefusal beyond
    // TimeNotIncreasing is caught.
    v.require(reading.refusal >= CsvRefusal::None && reading.refusal <= CsvRefusal::TimeNotIncreasing, "a refusal the lesson can word");
    if (reading.refusal != CsvRefusal::None) {
        v.require(recording.samples.empty() && !reading.resampled, "nothing taken from a refused CSV");
        const bool wholeText = reading.refusal == CsvRefusal::Empty || reading.refusal == CsvRefusal::TooFewRows;
        // Empty and TooFewRows blame the whole text, so their line is 0; every other refusal must
        // name a line from 1 up.
        v.require(wholeText ? reading.line == 0 : reading.line >= 1, "a line where one is to blame");
        // A text of size bytes holds at most size line feeds, so at most size + 1 lines; a larger
        // number points past the text.
        v.require(static_cast<std::size_t>(reading.line) <= size + 1, "the line refused within the text");
        return v.found();
    }

    v.require(reading.line == 0, "no line with a recording taken");
    v.require(recording.samples.size() >= 2, "at least two samples");
    v.require(std::isfinite(recording.sampleRate) && recording.sampleRate > 0 && recording.sampleRate <= 1e9, "a finite rate");
    // The last sample's time within the first minute, but for rounding.
    const double last = static_cast<double>(recording.samples.size() - 1) / recording.sampleRate;
    // The 1e-12 margin lets a last time that should equal RecordingSeconds, but comes out one
    // rounding above it, pass.
    v.require(last < RecordingSeconds * (1 + 1e-12), "no more than the first minute");
    // Once a sample fails, the && stops calling isfinite, and finite stays false.
    bool finite = true;
    for (const float sample : recording.samples)
        finite = finite && std::isfinite(sample);
    v.require(finite, "finite samples");

    // Written again and read back; kept to what the fuzzer can write quickly.
    if (recording.sampleRate <= 1e6 && recording.samples.size() <= 20000) {
        // Larger rates or counts skip the round trip, keeping each fuzz input quick.
        const CsvReading again = readSamplesCsv(evenCsv(recording));
        v.require(again.refusal == CsvRefusal::None && !again.resampled, "an even CSV of the recording is taken as it is");
        v.require(again.recording.samples == recording.samples, "the same samples read back");
        // The rate is compared within a relative 1e-9, since it is rebuilt from printed times
        // rather than carried over.
        v.require(std::fabs(again.recording.sampleRate - recording.sampleRate) <= 1e-9 * recording.sampleRate, "the same rate read back");
    }
    return v.found();
}
