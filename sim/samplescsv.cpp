#include "sim/samplescsv.h"

#include "sim/numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Far finer than any recording is sampled at, and it keeps the sample rate a
// finite number however close two times are written.
constexpr double SmallestInterval = 1e-9;

// Times that each lie within this part of an interval of an even grid are
// taken as even: their values stand as they are, and their rounding (a
// 44.1 kHz recording written to the microsecond) costs nothing.
constexpr double EvenTolerance = 0.1;

// The most samples an uneven recording is resampled into, per row read: a
// few crowded rows cannot spread into millions of interpolated samples.
constexpr double MostSamplesPerRow = 4;

// The lines of a text, ended by LF, CR LF or CR, counted from 1.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    bool next(std::string_view& line)
    {
        if (pos_ >= text_.size())
            return false;
        const std::size_t end = std::min(text_.find_first_of("\r\n", pos_), text_.size());
        line = text_.substr(pos_, end - pos_);
        ++number_;
        pos_ = end + 1;
        if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
        return true;
    }
    int number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isText(std::string_view line)
{
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7f;
    });
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The separator a line shows outside quotes: a tab before a semicolon before
// a comma, since a decimal comma goes with the first two; 0 for none. The
// line's own ends are left out, where an editor's stray tab may stand.
char separatorOf(std::string_view line)
{
    bool quoted = false;
    bool tab = false, semicolon = false, comma = false;
    for (char c : trimmed(line)) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted) {
            tab = tab || c == '\t';
            semicolon = semicolon || c == ';';
            comma = comma || c == ',';
        }
    }
    return tab ? '\t' : semicolon ? ';' : comma ? ',' : 0;
}

// A line's first two fields (the time and the value), without the blanks
// around them and the quotes of a quoted one.
struct Row {
    std::string time;
    std::string value;
    int fields = 0;
    bool allEmpty = true;
};

void split(std::string_view line, char separator, Row& row)
{
    row.time.clear();
    row.value.clear();
    row.fields = 0;
    row.allEmpty = true;
    std::string further;
    std::size_t i = 0;
    const std::size_t n = line.size();
    for (;;) {
        std::string& field = row.fields == 0 ? row.time : row.fields == 1 ? row.value : further;
        field.clear();
        while (i < n && line[i] != separator && isBlank(line[i]))
            ++i;
        if (i < n && line[i] == '"') {
            for (++i; i < n; ++i) {
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        field.push_back('"');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field.push_back(line[i]);
            }
        }
        // Whatever follows a closing quote up to the separator is kept.
        while (i < n && line[i] != separator)
            field.push_back(line[i++]);
        while (!field.empty() && isBlank(field.back()))
            field.pop_back();
        row.allEmpty = row.allEmpty && field.empty();
        ++row.fields;
        if (i >= n || separator == 0)
            return;
        ++i;
    }
}

// A field's number: a decimal point or a decimal comma, finite.
std::optional<double> numberIn(std::string field)
{
    std::replace(field.begin(), field.end(), ',', '.');
    const std::optional<double> number = readDecimal(field);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

// UTF-16 after its byte order mark, as a narrow text. Only a header holds
// letters beyond ASCII; a question mark stands for each, which is no number.
std::string narrowed(std::string_view bytes, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const unsigned first = static_cast<unsigned char>(bytes[i]);
        const unsigned second = static_cast<unsigned char>(bytes[i + 1]);
        const unsigned unit = bigEndian ? (first << 8 | second) : (second << 8 | first);
        text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    }
    return text;
}

CsvReading refused(CsvRefusal why, int line)
{
    CsvReading reading;
    reading.refusal = why;
    reading.line = line;
    return reading;
}

bool isEven(const std::vector<double>& times, double interval)
{
    for (std::size_t k = 0; k < times.size(); ++k) {
        if (std::fabs(times[k] - static_cast<double>(k) * interval) > EvenTolerance * interval)
            return false;
    }
    return true;
}

// Uneven times, resampled by straight lines between the rows onto even times
// a median interval apart. The median is the interval the source was sampled
// at, wherever a phone's sensor jittered, skipped a sample or delivered two
// at once: gaps are bridged and no stretch is sampled much coarser than it
// was recorded. Straight lines never overshoot the values around them, so a
// resampled recording holds nothing the rows did not.
void resample(const std::vector<double>& times, const std::vector<double>& values, Recording& recording)
{
    const std::size_t n = times.size();
    std::vector<double> intervals(n - 1);
    for (std::size_t k = 1; k < n; ++k)
        intervals[k - 1] = times[k] - times[k - 1];
    const auto middle = intervals.begin() + static_cast<std::ptrdiff_t>(intervals.size() / 2);
    std::nth_element(intervals.begin(), middle, intervals.end());
    const double span = times.back();
    const double interval = std::max(*middle, span / (MostSamplesPerRow * static_cast<double>(n)));

    recording.sampleRate = 1 / interval;
    // The last even time is within the rows' span, and so within the first
    // minute; at least two fit, as no interval is longer than the span.
    const std::size_t count = static_cast<std::size_t>(std::floor(span / interval)) + 1;
    recording.samples.resize(count);
    std::size_t j = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) * interval;
        while (j + 2 < n && times[j + 1] <= t)
            ++j;
        const double before = values[j];
        const double after = values[j + 1];
        const double part = std::clamp((t - times[j]) / (times[j + 1] - times[j]), 0.0, 1.0);
        const double value = before + part * (after - before);
        recording.samples[k] = static_cast<float>(std::clamp(value, std::min(before, after), std::max(before, after)));
    }
}

} // namespace

CsvReading readSamplesCsv(std::string_view text)
{
    std::string utf16;
    if (text.size() >= 2 && (text.substr(0, 2) == "\xff\xfe" || text.substr(0, 2) == "\xfe\xff")) {
        utf16 = narrowed(text, text[0] == '\xfe');
        text = utf16;
    } else if (text.substr(0, 3) == "\xef\xbb\xbf") {
        text.remove_prefix(3);
    }

    Lines lines(text);
    std::string_view line;
    char separator = 0;
    bool anyLine = false;
    bool firstLine = true;
    bool cut = false;
    Row row;
    double firstTime = 0;
    // Times after the first row's, so that a time since the epoch keeps
    // every digit that tells two rows apart.
    std::vector<double> times;
    std::vector<double> values;
    while (lines.next(line)) {
        if (!isText(line))
            return refused(CsvRefusal::NotText, lines.number());
        if (trimmed(line).empty())
            continue;
        if (separator == 0)
            separator = separatorOf(line);
        split(line, separator, row);
        if (row.allEmpty)
            continue;
        anyLine = true;
        const std::optional<double> time = numberIn(row.time);
        if (firstLine) {
            firstLine = false;
            if (!time)
                continue;
        }
        if (!time)
            return refused(CsvRefusal::NotNumber, lines.number());
        if (row.fields < 2)
            return refused(CsvRefusal::SingleColumn, lines.number());
        if (times.empty())
            firstTime = *time;
        const double since = *time - firstTime;
        if (!times.empty() && !(since >= times.back() + SmallestInterval))
            return refused(CsvRefusal::TimeNotIncreasing, lines.number());
        if (since >= RecordingSeconds) {
            cut = true;
            break;
        }
        const std::optional<double> value = numberIn(row.value);
        if (!value || std::fabs(*value) > FLT_MAX)
            return refused(CsvRefusal::NotNumber, lines.number());
        times.push_back(since);
        values.push_back(*value);
    }
    if (!anyLine)
        return refused(CsvRefusal::Empty, 0);
    if (times.size() < 2)
        return refused(CsvRefusal::TooFewRows, 0);

    // Every row kept is within the first minute, and so is every sample
    // made from them.
    CsvReading reading;
    Recording& recording = reading.recording;
    recording.cut = cut;
    const std::size_t n = times.size();
    const double meanInterval = times.back() / static_cast<double>(n - 1);
    if (isEven(times, meanInterval)) {
        recording.sampleRate = 1 / meanInterval;
        recording.samples.assign(values.begin(), values.end());
    } else {
        resample(times, values, recording);
        reading.resampled = true;
    }
    return reading;
}
