/*
 * Exports, under a C name, an entry that reads a path through FileSource, typed as
 * SoundFileReader.
 */
#include "window/recording/soundfilemodule.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT SoundReading korvandelReadSoundFile(const std::string& path)
{
    FileSource source(path);
    return readSoundFile(source);
}
static_assert(std::is_same_v<decltype(&korvandelReadSoundFile), SoundFileReader>);
