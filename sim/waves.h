#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The six numbers a student types. They are kept in single precision, the
// precision the fields are stored in; everything derived from them is
// computed in double.
struct WaveParameters {
    float Amp1 = 0;   // panel units
    float Freq1 = 0;  // Hz
    float Phase1 = 0; // rad, at t = 0
    float Amp2 = 0;
    float Freq2 = 0;
    float Phase2 = 0;
};

// The defaults a fresh window shows in Text1 ... Text6.
inline const std::array<std::string, 6> DefaultTexts = {"5", "2.6", "0", "5", "1.8", "0"};

// Parses the texts of Text1 ... Text6 into p, all or nothing. Returns the
// index (0 ... 5) of the first text whose number does not fit in single
// precision, leaving p untouched, or nothing when all six were stored.
std::optional<int> ReadParameters(const std::array<std::string, 6>& texts, WaveParameters& p);

// Splits one wave as given on the command line, "A,F,P", into the texts of
// its amplitude, frequency and phase fields, as typed. Gives nothing unless
// there are exactly three, or when RUN would refuse one as too large.
std::optional<std::array<std::string, 3>> splitWaveTexts(std::string_view text);

// The decimal constant the program has always used rather than a library
// pi. Builds may still differ in the last bits of a curve or a sample, since
// sine and cosine come from each platform's maths library.
inline constexpr double TwoPi = 2 * 3.141592654;

// Radians per second.
double angularFrequency(float freq);

struct PlanePoint {
    double x = 0;
    double y = 0;
};

// The time panels' abscissa X grows ten units a simulated second.
inline constexpr double XPerSecond = 10;

// Where everything is drawn at one instant: the phasor tips of both waves
// and of their sum, and the abscissa X on the time panels, where the heights
// are the tips' y.
struct Positions {
    PlanePoint tip1;
    PlanePoint tip2;
    PlanePoint sum;
    double X = 0;
};

// Positions at time t (seconds) for the given angular frequencies; the
// amplitudes and phases are taken from p as they are now.
Positions positionsAt(const WaveParameters& p, double omega1, double omega2, double t);

// Positions at t = 0, where the markers wait before a run.
Positions startPositions(const WaveParameters& p);
