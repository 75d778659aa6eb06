#pragma once

// libsndfile and the codecs it links (FLAC, Vorbis, Opus, MPEG) are eight
// libraries that a start need not load, so the reader of sound files is a
// library of its own, loaded when a file is first opened.
#include "window/recording/soundfile.h"

#include <string>

using SoundFileReader = SoundReading (*)(const std::string& path);
inline constexpr const char* SoundFileReaderName = "korvandelReadSoundFile";
