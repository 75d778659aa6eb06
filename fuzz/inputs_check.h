#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Follows outside input the whole way. The whole input is read as the
// command line's pace, as one wave's "A,F,P" and as Measure's "A,B"; then,
// as six texts separated by line feeds, as the wave parameters, turned into
// the period text, the positions of the first and of a late animation step,
// the pixels those land on in a phasor and a time panel, their sound, the
// readouts under the pointer, the envelope, and Measure's cursors, line and
// tone. Gives what was out of bounds on the way, each once; nothing when
// all was well.
std::vector<std::string> checkInputs(const std::uint8_t* data, std::size_t size);
