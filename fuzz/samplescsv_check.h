#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Follows a CSV of time and value the whole way: read as a class's
// recording, either refused with a line where one is to blame, or taken as
// finite samples at a finite rate within the first minute; and a recording
// taken, written again as an even CSV, reads back as itself. Gives what was
// broken, each once; nothing when all was well.
std::vector<std::string> checkSamplesCsv(const std::uint8_t* data, std::size_t size);
