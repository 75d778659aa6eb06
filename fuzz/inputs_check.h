#pragma once

#include <cstddef>
#include <cstdint>

// Follows outside input the whole way: six texts (separated by line feeds)
// are read as the wave parameters, turned into the period text, the
// positions of the first and of a late animation step, and the pixels those
// land on in a phasor and a time panel. Aborts when anything on the way is
// out of bounds.
void checkInputs(const std::uint8_t* data, std::size_t size);
