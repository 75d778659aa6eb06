#pragma once

#include "sim/recording.h"

#include <string_view>

// Why a CSV of samples was not taken; the lesson says it in the user's words.
enum class CsvRefusal {
    None,
    // No bytes, or nothing but blank lines.
    Empty,
    // Bytes no text holds (a NUL or another control character): a sound or
    // some other binary file opened as a CSV.
    NotText,
    // A row of numbers with one column only: times without values.
    SingleColumn,
    // Text, a blank, NaN, an infinity or a value beyond single precision
    // where a time or a value should be.
    NotNumber,
    // Fewer than two rows of numbers within the first RecordingSeconds:
    // no interval to sample at.
    TooFewRows,
    // A row's time not at least a nanosecond after the time of the row
    // before it.
    TimeNotIncreasing,
};

struct CsvReading {
    // Empty unless refusal is None.
    Recording recording;
    CsvRefusal refusal = CsvRefusal::None;
    // The line refused, counted from 1 as an editor counts; 0 where no one
    // line is to blame.
    int line = 0;
    // The times were uneven, so the values were interpolated onto even times.
    bool resampled = false;
};

// Reads a CSV of time and value as phone sensor apps and spreadsheets export
// it, never by the user's locale:
// - the time in seconds in the first column, the value in the second;
//   further columns are not read;
// - one header line or none, quoted or not: the first line is a header when
//   its first field is not a number;
// - fields separated by tabs, semicolons or commas: whichever of them, in
//   that order, the first line with any of them has outside quotes;
// - numbers with a decimal point, or with a decimal comma where fields are
//   separated by semicolons or tabs (or quoted);
// - quotes around any field ("" inside one stands for a quote; a quoted field
//   ends with its line), blank lines skipped, lines ended by LF, CR LF or CR,
//   UTF-8 with or without a byte order mark, or UTF-16 with one (a
//   spreadsheet's "Unicode text").
// The time must increase from row to row. Reading stops at the first row
// RecordingSeconds or more after the first, and the recording is then marked
// cut; the rows after it are not looked at.
// Even times give the values as they are. Uneven times give the values
// interpolated onto even times, and resampled is set.
CsvReading readSamplesCsv(std::string_view text);
