#pragma once

#include "sim/toneband.h"

#include <optional>
#include <span>
#include <vector>

// The envelope of a recording, read from the sound itself rather than from
// a fit: the length of the sum of the phasors of the tones near the
// strongest one (the recording's ToneBand), as the program's envelope is
// for two waves. It gives the thin line drawn over a recorded trace, and
// the recorded silences that Measure steps to.
class SignalEnvelope {
public:
    SignalEnvelope(std::span<const float> samples, double sampleRate);
    // From a band already taken; seconds is the recording's length.
    SignalEnvelope(ToneBand band, double seconds);

    // The envelope at t seconds from the first sample, between the band's
    // values in a straight line; 0 outside the recording or when it holds
    // no tone.
    double heightAt(double t) const;
    // heightAt(0), heightAt(step), ... to the recording's end, for a line
    // drawn step seconds a point.
    std::vector<float> heights(double step) const;

    // The recorded silences: the envelope's clear dips, in seconds from the
    // first sample, earliest first. A dip is clear when it lies below the
    // lower of the crests on either side of it (the side's highest point
    // before the envelope falls lower again, or the recording's end) by a
    // tenth of that crest and by four times the band's noise, which the
    // envelope's own ripple in noise hardly ever reaches.
    const std::vector<double>& silences() const { return silences_; }
    // The clear crests between them, in the same way.
    const std::vector<double>& crests() const { return crests_; }

    // How long one beat of the envelope lasts, from the spacings of its
    // silences and crests (the median, so that a missed one does not
    // count); nothing when fewer than two of them were found.
    std::optional<double> period() const;

    const ToneBand& band() const { return band_; }

private:
    void findTurns();

    ToneBand band_;
    double seconds_ = 0;
    std::vector<double> silences_;
    std::vector<double> crests_;
};
