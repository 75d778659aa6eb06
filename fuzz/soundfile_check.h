#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Follows a sound file's bytes through libsndfile the whole way: either
// refused (with libsndfile's words only where it gave the reason), or taken
// as finite samples at a reasonable rate, no more than the first minute, cut
// only where the minute is full. Gives what was broken, each once; nothing
// when all was well.
std::vector<std::string> checkSoundFile(const std::uint8_t* data, std::size_t size);
