#pragma once

// Damped tones fitted by least squares to a recording, through sums of its
// samples in short blocks: the working part of the beat fit (beatfit.h).
//
// A block's sum, its samples shifted down by a centre frequency and added,
// is a linear map of the recording. The model is taken through exactly the
// same map, in closed form, so a minute of sound is fitted in a few
// thousand values and nothing the sums let through goes unaccounted: what
// lies far from the centre (the tones' mirror images below zero, the
// offset) is part of the model. The blocks share no sample, so white noise
// in the samples stays independent from block to block and the fit's
// uncertainties are honest. A tone's sums hold sinc^2(d / blockRate) of
// what its samples say, d its distance from the centre: with the beat
// taking eight blocks or more, at least 98.7 % (99.8 % for forks 2 Hz apart
// in blocks of a fortieth of a second).
//
// The block sums see the offset only faintly, and what they see of it
// folds onto the tones; the plain sum of all the samples, one value more,
// holds it. Its noise is shared with every block's, and is made
// independent of them in the same way as a block's two parts are.

#include <Eigen/Core>

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Samples [begin, end) that the fit leaves out.
struct SampleRun {
    std::size_t begin = 0;
    std::size_t end = 0;
};

class BlockSums {
public:
    // Blocks of the recording's whole length, about blockRate of them a
    // second (a remainder shorter than a block is left out), each summed
    // over its samples outside leftOut (runs in order, apart) less
    // reference, after a shift down by centre (Hz).
    BlockSums(std::span<const float> samples, double sampleRate, std::span<const SampleRun> leftOut, double reference,
              double centre, double blockRate);

    // The fit's time origin, seconds from the first sample: the middle of
    // the blocks, where a tone's frequency and phase are least entangled.
    double origin() const { return origin_; }
    // What the samples were taken less of: the offset is fitted about it.
    double reference() const { return reference_; }

private:
    friend class BlockModel;

    struct Block {
        std::size_t index = 0;
        std::complex<double> sum;
        // The Cholesky factor of the covariance of the sum's real and
        // imaginary parts, in units of one sample's noise variance.
        double l11 = 0;
        double l21 = 0;
        double l22 = 0;
        // Its covariance with the plain sum, solved through that factor.
        double shared1 = 0;
        double shared2 = 0;
        // This block's left-out runs in leftOut_, as offsets in the block.
        std::uint32_t firstRun = 0;
        std::uint32_t endRun = 0;
    };
    struct Run {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    double sampleRate_ = 0;
    double centre_ = 0;
    double reference_ = 0;
    std::size_t length_ = 1; // samples a block
    double origin_ = 0;
    std::vector<Block> blocks_;
    std::vector<Run> leftOut_;
    // The plain sum over the blocks' samples, how many there are, and the
    // last diagonal of the Cholesky factor, its noise once the blocks'
    // share is taken out.
    double plainSum_ = 0;
    double kept_ = 0;
    double plainFactor_ = 1;
};

// Which parameters a fit has: one or two tones, each with or without a
// decay.
struct ToneShape {
    int tones = 2;
    std::array<bool, 2> decays {true, true};
};

// Where a tone's frequency (Hz) and decay rate (1/s) start.
struct ToneStart {
    double frequency = 0;
    double decayRate = 0;
};

// The parameters at the time origin: the offset c about the reference, and
// for each tone u = a cos(phi), v = a sin(phi), its frequency f (Hz) and,
// when it has one, its decay rate lambda (1/s), for the height
// reference + c + sum a e^(-lambda (t - origin)) sin(2 pi f (t - origin) + phi).
struct ToneFit {
    ToneShape shape;
    double origin = 0;
    double reference = 0;
    Eigen::VectorXd parameters;
    // Scaled by the noise variance the residual gives.
    Eigen::MatrixXd covariance;
    // The residual's sum of squares in units of one sample's noise, and the
    // noise variance of a sample it gives.
    double residualSquares = 0;
    double noiseVariance = 0;
    bool converged = false;

    static constexpr int Offset = 0;
    int u(int tone) const { return first(tone); }
    int v(int tone) const { return first(tone) + 1; }
    int f(int tone) const { return first(tone) + 2; }
    // Only for a tone with a decay.
    int lambda(int tone) const { return first(tone) + 3; }

    double offset() const { return reference + parameters[Offset]; }
    double frequency(int tone) const { return parameters[f(tone)]; }
    double decayRate(int tone) const { return shape.decays[std::size_t(tone)] ? parameters[lambda(tone)] : 0; }
    // At the origin.
    double amplitude(int tone) const;

    static int parameterCount(const ToneShape& shape);

private:
    int first(int tone) const;
};

// Levenberg-Marquardt from the starts, the amplitudes, phases and offset
// first solved for by linear least squares.
ToneFit fitTones(const BlockSums& sums, const ToneShape& shape, std::span<const ToneStart> starts);

// The sum of squares of the recording less the fitted height, over every
// sample outside leftOut.
double residualSquares(std::span<const float> samples, double sampleRate, std::span<const SampleRun> leftOut,
                       const ToneFit& fit);

// The runs of samples, of count at sampleRate, where the fitted height lies
// above high or below low.
std::vector<SampleRun> runsBeyond(std::size_t count, double sampleRate, const ToneFit& fit, double low, double high);
