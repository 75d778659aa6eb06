#include "sim/envelope.h"

#include "sim/mapping.h"
#include "sim/waves.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace {

// The sine's own turn: the curves repeat with it, whatever constant the
// angular frequencies were made with.
constexpr double Turn = 2 * std::numbers::pi;
// A landmark closer than this to t is the one t stands on, so the next
// search goes on to the following one.
constexpr double Apart = 1e-6; // s

// Where an angle going as slope t + offset next (or last) passes target,
// modulo a turn, strictly after (before) t by more than Apart.
std::optional<double> landmark(double slope, double offset, double target, double t, bool forward)
{
    if (slope == 0 || !std::isfinite(slope) || !std::isfinite(offset))
        return std::nullopt;
    const double rate = std::fabs(slope);
    const double period = Turn / rate;
    // How far the angle is past the target now, in [0, Turn); fmod is exact,
    // so a large phase loses nothing here.
    double past = std::fmod(slope * t + offset - target, Turn);
    if (past < 0)
        past += Turn;
    // The angle still to go to the next landmark as time runs on.
    const double ahead = slope > 0 ? Turn - past : past;
    double away = (forward ? ahead : Turn - ahead) / rate;
    if (away <= Apart)
        away += period * (std::floor((Apart - away) / period) + 1);
    const double at = forward ? t + away : t - away;
    if (!(at >= 0 && at <= TimePanelSeconds))
        return std::nullopt;
    return at;
}

std::optional<double> silence(const WaveParameters& p, double t, bool forward)
{
    const double a1 = p.Amp1;
    const double a2 = p.Amp2;
    const double omega1 = angularFrequency(p.Freq1);
    const double omega2 = angularFrequency(p.Freq2);
    if (a1 != 0 && a2 != 0 && omega1 != omega2) {
        // |Z| = |a1 + a2 e^(i angle)| with angle as the envelope takes it: least
        // where a2's phasor points against a1's, half a turn apart when the
        // amplitudes have one sign and together when they differ.
        const double target = (a1 > 0) == (a2 > 0) ? Turn / 2 : 0;
        return landmark(omega1 - omega2, double(p.Phase1) - double(p.Phase2), target, t, forward);
    }
    // No beats: one tone, Im(C e^(i omega t)) with C the sum of the phasors
    // that sound at t = 0, highest where its angle stands a quarter turn up.
    std::complex<double> c;
    double omega = 0;
    if (a1 != 0) {
        c += std::polar(1.0, double(p.Phase1)) * a1;
        omega = omega1;
    }
    if (a2 != 0) {
        c += std::polar(1.0, double(p.Phase2)) * a2;
        omega = omega2;
    }
    if (std::abs(c) == 0 || !std::isfinite(std::abs(c)))
        return std::nullopt;
    return landmark(omega, std::arg(c), Turn / 4, t, forward);
}

} // namespace

double envelopeAt(const WaveParameters& p, double t)
{
    const double a1 = p.Amp1;
    const double a2 = p.Amp2;
    const double angle = (angularFrequency(p.Freq1) - angularFrequency(p.Freq2)) * t + (double(p.Phase1) - double(p.Phase2));
    // The same length as the square root of a1^2 + a2^2 + 2 a1 a2 cos, taken
    // as the length of a1 + a2 e^(i angle): where the waves cancel, the
    // squares would cancel too and leave only their rounding.
    return std::hypot(a1 + a2 * std::cos(angle), a2 * std::sin(angle));
}

double beatFrequency(const WaveParameters& p)
{
    return std::fabs(double(p.Freq1) - double(p.Freq2));
}

std::optional<double> silenceAfter(const WaveParameters& p, double t)
{
    return silence(p, t, true);
}

std::optional<double> silenceBefore(const WaveParameters& p, double t)
{
    return silence(p, t, false);
}
