// A class's recording read from a CSV of time and value: the separators and
// decimal styles phone apps and spreadsheets write, headers or none, uneven
// times resampled, the first minute kept, and what is refused with its line.
// Plain C++, so it runs wherever the core is built.
#include "sim/numbers.h"
#include "sim/samplescsv.h"
#include "sim/tests/plaintest.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;

namespace {

using plaintest::current;

bool samplesAre(const Recording& recording, const std::vector<float>& expected)
{
    return recording.samples == expected;
}

// The same text as UTF-16 with its byte order mark, as a spreadsheet saves
// "Unicode text".
std::string utf16(std::string_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xfe\xff" : "\xff\xfe";
    for (char c : text) {
        if (bigEndian)
            bytes += '\0';
        bytes += c;
        if (!bigEndian)
            bytes += '\0';
    }
    return bytes;
}

// Rows of time and value, one line each, the time written with decimals
// digits after the point.
std::string rows(const std::vector<double>& times, const std::vector<double>& values, int decimals, const char* separator = ",")
{
    std::string text = std::string("time") + separator + "value\n";
    for (std::size_t k = 0; k < times.size(); ++k)
        text += fixedText(times[k], decimals) + separator + significantText(values[k], 9) + "\n";
    return text;
}

// Three samples half a second apart, 1.5, -2 and 0.25, in every style of
// CSV the program takes.
void separatorsAndDecimals()
{
    struct Row {
        const char* name;
        std::string text;
    };
    const Row rows[] = {
        {"comma, decimal point, plain header", "time,value\n0,1.5\n0.5,-2\n1,0.25\n"},
        {"semicolon, decimal comma, quoted header, CR LF",
         "\"Time (s)\";\"Acceleration (m/s^2)\"\r\n0;1,5\r\n0,5;-2\r\n1;0,25\r\n"},
        {"semicolon, decimal point", "t;x\n0;1.5\n0.5;-2\n1;0.25\n"},
        {"tab, decimal comma", "Zeit\tWert\n0\t1,5\n0,5\t-2\n1\t0,25\n"},
        {"tab, decimal point, quoted header", "\"t\"\t\"x\"\n0\t1.5\n0.5\t-2\n1\t0.25\n"},
        {"no header, no last line end", "0,1.5\n0.5,-2\n1,0.25"},
        {"quoted numbers, decimal comma inside quotes", "\"0\",\"1,5\"\n\"0,5\",\"-2\"\n\"1\",\"0,25\"\n"},
        {"blanks around fields, blank lines, CR ends, byte order mark",
         "\xef\xbb\xbf time , value \r\r 0 , 1.5 \r0.5,-2\r\r\r1,0.25\r"},
        {"a quote inside a quoted header", "\"the \"\"time\"\"\",value\n0,1.5\n0.5,-2\n1,0.25\n"},
        {"signs and exponents", "time;value\n+0e0;15e-1\n5E-1;-2,0\n1.;.25\n"},
        {"more columns: the time first, the value second",
         "t,x1,y1,x2,y2,xsum,ysum\n0,1.5,9,9,9,9,9\n0.5,-2,9,9,9,9,9\n1,0.25,9,9,9,9,9\n"},
        {"a trailing separator, and a line of separators only", "time;value;\n0;1,5;\n;;\n0,5;-2;\n1;0,25;\n"},
        {"times since the epoch", "time,value\n1700000000.00,1.5\n1700000000.50,-2\n1700000001.00,0.25\n"},
        {"UTF-16, little-endian", utf16("Zeit\tWert\r\n0\t1,5\r\n0,5\t-2\r\n1\t0,25\r\n", false)},
        {"UTF-16, big-endian", utf16("t;x\n0;1,5\n0,5;-2\n1;0,25\n", true)},
    };
    for (const Row& row : rows) {
        current = row.name;
        const CsvReading reading = readSamplesCsv(row.text);
        EXPECT(reading.refusal == CsvRefusal::None);
        EXPECT(samplesAre(reading.recording, {1.5f, -2.0f, 0.25f}));
        EXPECT(reading.recording.sampleRate == 2);
        EXPECT(!reading.recording.cut && !reading.resampled);
    }
    current = "";
}

// Times written with a few digits are still even: a 44.1 kHz sound written
// to the microsecond keeps every value as it is, at its own rate.
void roundedTimesStayEven()
{
    std::vector<double> times, values;
    for (int k = 0; k < 2000; ++k) {
        times.push_back(k / 44100.0);
        // Single precision, which nine digits write exactly.
        values.push_back(static_cast<float>(std::sin(0.3 * k)));
    }
    const CsvReading reading = readSamplesCsv(rows(times, values, 6));
    EXPECT(reading.refusal == CsvRefusal::None);
    EXPECT(!reading.resampled);
    EXPECT(std::fabs(reading.recording.sampleRate - 44100) < 0.5);
    std::vector<float> expected(values.begin(), values.end());
    EXPECT(samplesAre(reading.recording, expected));
}

// Uneven times give even samples at the times the rows were taken at the
// most: the values lie on the straight lines between the rows.
void unevenTimesResampled()
{
    current = "a gap: the values of a straight line come back on it, every 0.1 s";
    {
        // v = 10 t + 1, with the row at 0.3 s missing and one late.
        const CsvReading reading = readSamplesCsv("t,v\n0,1\n0.1,2\n0.2,3\n0.45,5.5\n0.55,6.5\n0.65,7.5\n0.75,8.5\n");
        EXPECT(reading.refusal == CsvRefusal::None);
        EXPECT(reading.resampled);
        EXPECT(std::fabs(reading.recording.sampleRate - 10) < 1e-9);
        const std::vector<float>& samples = reading.recording.samples;
        EXPECT(samples.size() == 8);
        for (std::size_t k = 0; k < samples.size(); ++k)
            EXPECT(std::fabs(samples[k] - (1 + static_cast<double>(k))) < 1e-5);
    }

    current = "a phone's jitter: a 5 Hz sine at 100 Hz, each time up to 3 ms off";
    {
        std::vector<double> times, values;
        for (int k = 0; k < 1000; ++k) {
            // A fixed pattern of offsets in [-3, 3] ms, none repeating soon.
            const double t = 0.01 * k + 0.003 * std::sin(2.3 * k * k);
            times.push_back(t);
            values.push_back(std::sin(2 * std::numbers::pi * 5 * t));
        }
        const CsvReading reading = readSamplesCsv(rows(times, values, 6, ";"));
        EXPECT(reading.refusal == CsvRefusal::None);
        EXPECT(reading.resampled);
        const double rate = reading.recording.sampleRate;
        EXPECT(rate > 90 && rate < 110);
        const std::vector<float>& samples = reading.recording.samples;
        EXPECT(samples.size() > 900);
        // Interpolated between rows at most 16 ms apart: within 0.05 of the
        // sine at the sample's own time, measured from the first row.
        double worst = 0;
        for (std::size_t k = 0; k < samples.size(); ++k)
            worst = std::fmax(worst, std::fabs(samples[k] - std::sin(2 * std::numbers::pi * 5 * (times[0] + k / rate))));
        EXPECT(worst < 0.05);
    }
    current = "";
}

// Only the first minute is kept, and the reading says it was cut; what
// follows it is not read at all.
void firstMinuteKept()
{
    struct Row {
        const char* name;
        int rowsAt100Hz;
        double firstTime;
        std::size_t samples;
        bool cut;
    };
    const Row rows[] = {
        {"61 s of rows", 6101, 0, 6000, true},
        {"a minute of samples exactly", 6000, 0, 6000, false},
        {"rows up to 60 s: the last one starts the second minute", 6001, 0, 6000, true},
        {"61 s from 12.5 s on", 6101, 12.5, 6000, true},
    };
    for (const Row& row : rows) {
        current = row.name;
        std::string text = "time;value\n";
        for (int k = 0; k < row.rowsAt100Hz; ++k)
            text += fixedText(row.firstTime + k / 100.0, 2) + ";" + std::to_string(k % 1000) + "\n";
        const CsvReading reading = readSamplesCsv(text);
        EXPECT(reading.refusal == CsvRefusal::None);
        EXPECT(reading.recording.cut == row.cut);
        EXPECT(reading.recording.samples.size() == row.samples);
        EXPECT(std::fabs(reading.recording.sampleRate - 100) < 1e-6);
        bool same = true;
        for (std::size_t k = 0; k < reading.recording.samples.size(); ++k)
            same = same && reading.recording.samples[k] == static_cast<float>(k % 1000);
        EXPECT(same);
    }

    current = "nothing after the minute is read";
    {
        const CsvReading reading = readSamplesCsv("0,1\n1,2\n2,3\n61,4\n60,not read\n\0\0"sv);
        EXPECT(reading.refusal == CsvRefusal::None);
        EXPECT(reading.recording.cut);
        EXPECT(samplesAre(reading.recording, {1, 2, 3}));
    }

    current = "rows far apart: each within the minute is kept";
    {
        const CsvReading even = readSamplesCsv("0,1\n45,2\n");
        EXPECT(even.refusal == CsvRefusal::None && !even.recording.cut);
        EXPECT(samplesAre(even.recording, {1, 2}));
        const CsvReading clumped = readSamplesCsv("0,1\n0.001,2\n55.9,3\n61,4\n");
        EXPECT(clumped.refusal == CsvRefusal::None && clumped.recording.cut);
        EXPECT(clumped.recording.samples.size() >= 2);
    }

    current = "uneven rows past the minute";
    {
        std::string text;
        for (int k = 0; k <= 130; ++k)
            text += fixedText(k * 0.5 + (k % 3 == 0 ? 0.1 : 0), 1) + "," + std::to_string(k) + "\n";
        const CsvReading reading = readSamplesCsv(text);
        EXPECT(reading.refusal == CsvRefusal::None);
        EXPECT(reading.recording.cut && reading.resampled);
        const double seconds = reading.recording.samples.size() / reading.recording.sampleRate;
        EXPECT(seconds > 59 && seconds <= 60);
    }
    current = "";
}

void refusals()
{
    struct Row {
        const char* name;
        std::string_view text;
        CsvRefusal refusal;
        int line;
    };
    const Row rows[] = {
        {"no bytes", "", CsvRefusal::Empty, 0},
        {"blank lines only", "\n  \r\n\t\n", CsvRefusal::Empty, 0},
        {"a sound file's bytes", "RIFF$\0\0\0WAVEfmt \x10\0\0\0"sv, CsvRefusal::NotText, 1},
        {"a control character on a later line", "0,1\n0.5,2\n1,\x01""3\n", CsvRefusal::NotText, 3},
        {"a header only", "\"time\";\"value\"\n", CsvRefusal::TooFewRows, 0},
        {"a single row", "time,value\n0,1\n", CsvRefusal::TooFewRows, 0},
        {"one row before the minute, one after", "0,1\n60,2\n", CsvRefusal::TooFewRows, 0},
        {"text among the numbers", "time,value\n0,1\n0.5,abc\n1,2\n", CsvRefusal::NotNumber, 3},
        {"a line of text after the numbers", "0;1\n0,5;2\nEnd of data\n", CsvRefusal::NotNumber, 3},
        {"NaN as a value", "0,1\n0.5,NaN\n1,2\n", CsvRefusal::NotNumber, 2},
        {"NaN as a time", "0,1\nnan,2\n", CsvRefusal::NotNumber, 2},
        {"an infinity", "0,1\n0.5,inf\n", CsvRefusal::NotNumber, 2},
        {"a value beyond single precision", "0,1\n0.5,1e39\n", CsvRefusal::NotNumber, 2},
        {"a blank value", "0,1\n0.5,\n1,2\n", CsvRefusal::NotNumber, 2},
        {"a thousands separator", "t;x\n0;1.000,5\n1;2\n", CsvRefusal::NotNumber, 2},
        {"a single column of values", "value\n0.1\n0.2\n", CsvRefusal::SingleColumn, 2},
        {"a single column, no header", "0.1\n0.2\n", CsvRefusal::SingleColumn, 1},
        {"a row without its value", "0;1\n0,5\n1;2\n", CsvRefusal::SingleColumn, 2},
        {"time going back", "0,1\n1,2\n0.5,3\n", CsvRefusal::TimeNotIncreasing, 3},
        {"a time twice", "t,x\n\n0,1\n0,2\n", CsvRefusal::TimeNotIncreasing, 4},
        {"times less than a nanosecond apart", "0,1\n1e-10,2\n", CsvRefusal::TimeNotIncreasing, 2},
    };
    for (const Row& row : rows) {
        current = row.name;
        const CsvReading reading = readSamplesCsv(row.text);
        EXPECT(reading.refusal == row.refusal);
        EXPECT(reading.line == row.line);
        EXPECT(reading.recording.samples.empty());
    }
    current = "";
}

} // namespace

int main()
{
    const plaintest::Test tests[] = {
        {"separators and decimals", separatorsAndDecimals},
        {"rounded times stay even", roundedTimesStayEven},
        {"uneven times resampled", unevenTimesResampled},
        {"the first minute kept", firstMinuteKept},
        {"refusals", refusals},
    };
    return plaintest::runAll(tests);
}
