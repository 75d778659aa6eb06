#include "sim/tonefit.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/LevenbergMarquardt>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Complex = std::complex<double>;
constexpr double Turn = 2 * std::numbers::pi;
constexpr Complex I {0, 1};
// The model at full rate is worked out by turning each tone's phasor a
// sample at a time, and taken afresh this often so no rounding builds up.
constexpr std::size_t FreshEvery = 4096;

// The carrier e^(-i 2 pi centre t), from the fraction of turns at t, so that
// a minute's phase loses nothing.
Complex carrier(double centre, double t)
{
    const double turns = centre * t;
    return std::polar(1.0, -Turn * (turns - std::floor(turns)));
}

int firstParameter(const ToneShape& shape, int tone)
{
    int index = ToneFit::Offset + 1;
    for (int j = 0; j < tone; ++j)
        index += shape.decays[std::size_t(j)] ? 4 : 3;
    return index;
}

} // namespace

BlockSums::BlockSums(std::span<const float> samples, double sampleRate, std::span<const SampleRun> leftOut, double reference,
                     double centre, double blockRate)
    : sampleRate_(sampleRate)
    , centre_(centre)
    , reference_(reference)
    , length_(std::max<std::size_t>(1, std::size_t(sampleRate / blockRate)))
{
    const std::size_t count = samples.size() / length_;
    origin_ = double(count * length_) / (2 * sampleRate);
    const Complex turn = std::polar(1.0, -Turn * centre / sampleRate);
    double sharedSquares = 0;
    std::size_t run = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t begin = k * length_;
        const std::size_t end = begin + length_;
        while (run < leftOut.size() && leftOut[run].end <= begin)
            ++run;
        Block block;
        block.index = k;
        block.firstRun = std::uint32_t(leftOut_.size());
        for (std::size_t r = run; r < leftOut.size() && leftOut[r].begin < end; ++r)
            leftOut_.push_back({std::uint32_t(std::max(leftOut[r].begin, begin) - begin),
                                std::uint32_t(std::min(leftOut[r].end, end) - begin)});
        block.endRun = std::uint32_t(leftOut_.size());

        // The sums, and the sums of the carrier and its square that give
        // their noise: for noise of variance 1 a sample, the real part has
        // variance sum cos^2, the imaginary part sum sin^2, the two the
        // covariance -sum cos sin, and they share sum cos and -sum sin with
        // the plain sum.
        Complex c = carrier(centre, double(begin) / sampleRate - origin_);
        Complex sum;
        Complex carriers;
        Complex squares;
        double plain = 0;
        double kept = 0;
        std::uint32_t next = block.firstRun;
        for (std::uint32_t j = 0; j < length_; ++j, c *= turn) {
            while (next < block.endRun && j >= leftOut_[next].end)
                ++next;
            if (next < block.endRun && j >= leftOut_[next].begin)
                continue;
            const double x = double(samples[begin + j]) - reference;
            sum += x * c;
            plain += x;
            carriers += c;
            squares += c * c;
            kept += 1;
        }
        const double v11 = (kept + squares.real()) / 2;
        const double v22 = (kept - squares.real()) / 2;
        const double v12 = squares.imag() / 2;
        // A block with hardly a sample left, or whose few samples all fall
        // at one phase of the carrier, says too little to be weighed.
        const double least = 1e-6 * kept;
        if (kept >= 4 && v11 > least) {
            block.l11 = std::sqrt(v11);
            block.l21 = v12 / block.l11;
            const double rest = v22 - block.l21 * block.l21;
            if (rest > least) {
                block.l22 = std::sqrt(rest);
                block.sum = sum;
                block.shared1 = carriers.real() / block.l11;
                block.shared2 = (carriers.imag() - block.l21 * block.shared1) / block.l22;
                sharedSquares += block.shared1 * block.shared1 + block.shared2 * block.shared2;
                plainSum_ += plain;
                kept_ += kept;
                blocks_.push_back(block);
                continue;
            }
        }
        leftOut_.resize(block.firstRun);
    }
    plainFactor_ = std::sqrt(std::max(kept_ - sharedSquares, 1e-6 * kept_));
}

// The model of the block sums and the plain sum, and its derivatives, for
// Eigen's Levenberg-Marquardt. The residuals are the blocks' misfits, real
// and imaginary parts, and last the plain sum's, all made independent and
// of unit noise by the Cholesky factor of their covariance.
class BlockModel : public Eigen::DenseFunctor<double> {
public:
    BlockModel(const BlockSums& sums, const ToneShape& shape)
        : DenseFunctor(ToneFit::parameterCount(shape), int(2 * sums.blocks_.size() + 1))
        , sums_(sums)
        , shape_(shape)
    {
    }

    int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& fvec) const
    {
        evaluate(x, &fvec, nullptr);
        return 0;
    }

    int df(const Eigen::VectorXd& x, Eigen::MatrixXd& fjac) const
    {
        evaluate(x, nullptr, &fjac);
        return 0;
    }

private:
    // One exponential e^(sigma (t - origin)) of the model summed over each
    // block: the offset and each tone's two halves (near zero and mirrored
    // below it) after the shift down by the centre, and each tone unshifted
    // for the plain sum.
    struct Term {
        Complex sigma;
        // Within a block: the running sums of e^(sigma j / rate) and of
        // j / rate times it, so a left-out run costs a subtraction.
        std::vector<Complex> sums;
        std::vector<Complex> timedSums;
        Complex start;    // e^(sigma (t_k - origin)) for the block reached
        Complex perBlock; // e^(sigma length / rate)
        std::size_t reached = 0;
        // In the block worked on: the sum, and its derivative by sigma.
        Complex g;
        Complex dg;
    };

    void prepare(Term& term, bool derivatives) const
    {
        const std::size_t length = sums_.length_;
        const double rate = sums_.sampleRate_;
        term.sums.assign(length + 1, Complex());
        term.timedSums.assign(derivatives ? length + 1 : 0, Complex());
        const Complex perSample = std::exp(term.sigma / rate);
        Complex power = 1;
        for (std::size_t j = 0; j < length; ++j) {
            term.sums[j + 1] = term.sums[j] + power;
            if (derivatives)
                term.timedSums[j + 1] = term.timedSums[j] + (double(j) / rate) * power;
            power *= perSample;
        }
        term.start = std::exp(term.sigma * (-sums_.origin_));
        term.perBlock = std::exp(term.sigma * (double(length) / rate));
        term.reached = 0;
    }

    void atBlock(Term& term, const BlockSums::Block& block) const
    {
        while (term.reached < block.index) {
            term.start *= term.perBlock;
            ++term.reached;
        }
        const bool derivatives = !term.timedSums.empty();
        const std::size_t length = sums_.length_;
        Complex s = term.sums[length];
        Complex ds = derivatives ? term.timedSums[length] : Complex();
        for (std::uint32_t r = block.firstRun; r < block.endRun; ++r) {
            const BlockSums::Run& run = sums_.leftOut_[r];
            s -= term.sums[run.end] - term.sums[run.begin];
            if (derivatives)
                ds -= term.timedSums[run.end] - term.timedSums[run.begin];
        }
        term.g = term.start * s;
        if (derivatives) {
            const double since = double(block.index * length) / sums_.sampleRate_ - sums_.origin_;
            term.dg = term.start * (since * s + ds);
        }
    }

    void evaluate(const Eigen::VectorXd& x, Eigen::VectorXd* fvec, Eigen::MatrixXd* fjac) const
    {
        const bool derivatives = fjac != nullptr;
        const double centre = Turn * sums_.centre_;
        const int tones = shape_.tones;
        const Eigen::Index n = x.size();
        // Per tone, in a sin(theta + phi) = A e^(i theta) + conj(A) e^(-i theta),
        // A = (v - i u) / 2; its terms shifted up, shifted down, plain.
        std::vector<Complex> amplitudes(static_cast<std::size_t>(tones));
        Term offset;
        offset.sigma = -I * centre;
        prepare(offset, false);
        std::vector<Term> terms(static_cast<std::size_t>(3 * tones));
        for (int i = 0; i < tones; ++i) {
            const int first = firstParameter(shape_, i);
            const double lambda = shape_.decays[std::size_t(i)] ? x[first + 3] : 0;
            const double omega = Turn * x[first + 2];
            amplitudes[std::size_t(i)] = Complex(x[first + 1], -x[first]) / 2.0;
            terms[std::size_t(3 * i)].sigma = Complex(-lambda, omega - centre);
            terms[std::size_t(3 * i + 1)].sigma = Complex(-lambda, -omega - centre);
            terms[std::size_t(3 * i + 2)].sigma = Complex(-lambda, omega);
        }
        for (Term& term : terms)
            prepare(term, derivatives);

        // The plain sum's model gathers over the blocks, and so does what
        // its noise shares with theirs.
        std::vector<Complex> plain(static_cast<std::size_t>(tones));
        std::vector<Complex> plainSlope(static_cast<std::size_t>(tones));
        double sharedMisfit = 0;
        Eigen::VectorXd sharedSlopes = Eigen::VectorXd::Zero(n);

        const std::vector<BlockSums::Block>& blocks = sums_.blocks_;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const BlockSums::Block& block = blocks[b];
            atBlock(offset, block);
            for (Term& term : terms)
                atBlock(term, block);
            auto whiten = [&](Complex d, double& first, double& second) {
                first = d.real() / block.l11;
                second = (d.imag() - block.l21 * first) / block.l22;
            };
            const auto row = Eigen::Index(2 * b);
            if (fvec) {
                Complex model = x[ToneFit::Offset] * offset.g;
                for (int i = 0; i < tones; ++i) {
                    const Complex a = amplitudes[std::size_t(i)];
                    model += a * terms[std::size_t(3 * i)].g + std::conj(a) * terms[std::size_t(3 * i + 1)].g;
                }
                whiten(model - block.sum, (*fvec)[row], (*fvec)[row + 1]);
                sharedMisfit += block.shared1 * (*fvec)[row] + block.shared2 * (*fvec)[row + 1];
            }
            for (int i = 0; i < tones; ++i) {
                plain[std::size_t(i)] += terms[std::size_t(3 * i + 2)].g;
                if (derivatives)
                    plainSlope[std::size_t(i)] += terms[std::size_t(3 * i + 2)].dg;
            }
            if (fjac) {
                Eigen::MatrixXd& jac = *fjac;
                whiten(offset.g, jac(row, ToneFit::Offset), jac(row + 1, ToneFit::Offset));
                for (int i = 0; i < tones; ++i) {
                    const int first = firstParameter(shape_, i);
                    const Complex a = amplitudes[std::size_t(i)];
                    const Term& up = terms[std::size_t(3 * i)];
                    const Term& down = terms[std::size_t(3 * i + 1)];
                    whiten(-0.5 * I * up.g + 0.5 * I * down.g, jac(row, first), jac(row + 1, first));
                    whiten(0.5 * (up.g + down.g), jac(row, first + 1), jac(row + 1, first + 1));
                    whiten(Turn * I * (a * up.dg - std::conj(a) * down.dg), jac(row, first + 2), jac(row + 1, first + 2));
                    if (shape_.decays[std::size_t(i)])
                        whiten(-(a * up.dg + std::conj(a) * down.dg), jac(row, first + 3), jac(row + 1, first + 3));
                }
                sharedSlopes += block.shared1 * jac.row(row).transpose() + block.shared2 * jac.row(row + 1).transpose();
            }
        }

        // The plain sum: c for every sample, and each tone twice the real
        // part of A times its plain term's sum.
        const auto last = Eigen::Index(2 * blocks.size());
        const double factor = sums_.plainFactor_;
        if (fvec) {
            double model = x[ToneFit::Offset] * sums_.kept_;
            for (int i = 0; i < tones; ++i)
                model += 2 * (amplitudes[std::size_t(i)] * plain[std::size_t(i)]).real();
            (*fvec)[last] = (model - sums_.plainSum_ - sharedMisfit) / factor;
        }
        if (fjac) {
            Eigen::VectorXd slopes = Eigen::VectorXd::Zero(n);
            slopes[ToneFit::Offset] = sums_.kept_;
            for (int i = 0; i < tones; ++i) {
                const int first = firstParameter(shape_, i);
                const Complex a = amplitudes[std::size_t(i)];
                slopes[first] = plain[std::size_t(i)].imag();
                slopes[first + 1] = plain[std::size_t(i)].real();
                slopes[first + 2] = 2 * (a * I * Turn * plainSlope[std::size_t(i)]).real();
                if (shape_.decays[std::size_t(i)])
                    slopes[first + 3] = -2 * (a * plainSlope[std::size_t(i)]).real();
            }
            fjac->row(last) = ((slopes - sharedSlopes) / factor).transpose();
        }
    }

    const BlockSums& sums_;
    ToneShape shape_;
};

// The fitted height at each sample in turn, each tone twice the real part
// of A e^(s (t - origin)), its phasor turned on a sample at a time.
class Heights {
public:
    Heights(const ToneFit& fit, double sampleRate)
        : fit_(fit)
        , sampleRate_(sampleRate)
    {
        for (int i = 0; i < fit.shape.tones; ++i) {
            const Complex rate(-fit.decayRate(i), Turn * fit.frequency(i));
            phasors_.push_back({rate, Complex(fit.parameters[fit.v(i)], -fit.parameters[fit.u(i)]), std::exp(rate / sampleRate), 0});
        }
    }

    // The height at the next sample, from the first on.
    double next()
    {
        if (n_ % FreshEvery == 0)
            for (Phasor& p : phasors_)
                p.now = p.amplitude * std::exp(p.rate * (double(n_) / sampleRate_ - fit_.origin));
        ++n_;
        double height = fit_.offset();
        for (Phasor& p : phasors_) {
            height += p.now.real();
            p.now *= p.perSample;
        }
        return height;
    }

private:
    struct Phasor {
        Complex rate;
        Complex amplitude;
        Complex perSample;
        Complex now;
    };
    const ToneFit& fit_;
    double sampleRate_ = 0;
    std::vector<Phasor> phasors_;
    std::size_t n_ = 0;
};

int ToneFit::parameterCount(const ToneShape& shape)
{
    return firstParameter(shape, shape.tones);
}

int ToneFit::first(int tone) const
{
    return firstParameter(shape, tone);
}

double ToneFit::amplitude(int tone) const
{
    return std::hypot(parameters[u(tone)], parameters[v(tone)]);
}

ToneFit fitTones(const BlockSums& sums, const ToneShape& shape, std::span<const ToneStart> starts)
{
    ToneFit fit;
    fit.shape = shape;
    fit.origin = sums.origin();
    fit.reference = sums.reference();
    BlockModel model(sums, shape);
    const int n = model.inputs();
    const int m = model.values();
    Eigen::VectorXd x = Eigen::VectorXd::Zero(n);
    fit.parameters = x;
    if (m <= n || int(starts.size()) < shape.tones)
        return fit;
    for (int i = 0; i < shape.tones; ++i) {
        x[fit.f(i)] = starts[std::size_t(i)].frequency;
        if (shape.decays[std::size_t(i)])
            x[fit.lambda(i)] = starts[std::size_t(i)].decayRate;
    }

    // Amplitudes, phases and the offset enter linearly: with the starting
    // frequencies and decays they follow from one linear solve, which puts
    // the search where it only has to refine.
    Eigen::VectorXd residual(m);
    Eigen::MatrixXd jacobian(m, n);
    model(x, residual);
    model.df(x, jacobian);
    std::vector<int> linear {ToneFit::Offset};
    for (int i = 0; i < shape.tones; ++i) {
        linear.push_back(fit.u(i));
        linear.push_back(fit.v(i));
    }
    Eigen::MatrixXd columns(m, Eigen::Index(linear.size()));
    for (std::size_t c = 0; c < linear.size(); ++c)
        columns.col(Eigen::Index(c)) = jacobian.col(linear[c]);
    const Eigen::VectorXd step = columns.colPivHouseholderQr().solve(-residual);
    for (std::size_t c = 0; c < linear.size(); ++c)
        x[linear[c]] += step[Eigen::Index(c)];

    Eigen::LevenbergMarquardt<BlockModel> search(model);
    const Eigen::LevenbergMarquardtSpace::Status status = search.minimize(x);

    model(x, residual);
    model.df(x, jacobian);
    fit.parameters = x;
    fit.residualSquares = residual.squaredNorm();
    fit.noiseVariance = fit.residualSquares / double(m - n);
    const Eigen::MatrixXd normal = jacobian.transpose() * jacobian;
    fit.covariance = normal.ldlt().solve(Eigen::MatrixXd::Identity(n, n)) * fit.noiseVariance;
    using namespace Eigen::LevenbergMarquardtSpace;
    fit.converged = status != ImproperInputParameters && status != TooManyFunctionEvaluation && status != UserAsked
                    && x.allFinite() && fit.covariance.allFinite();
    return fit;
}

double residualSquares(std::span<const float> samples, double sampleRate, std::span<const SampleRun> leftOut,
                       const ToneFit& fit)
{
    Heights heights(fit, sampleRate);
    double squares = 0;
    std::size_t run = 0;
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const double height = heights.next();
        while (run < leftOut.size() && n >= leftOut[run].end)
            ++run;
        if (run < leftOut.size() && n >= leftOut[run].begin)
            continue;
        const double misfit = double(samples[n]) - height;
        squares += misfit * misfit;
    }
    return squares;
}

std::vector<SampleRun> runsBeyond(std::size_t count, double sampleRate, const ToneFit& fit, double low, double high)
{
    std::vector<SampleRun> runs;
    Heights heights(fit, sampleRate);
    for (std::size_t n = 0; n < count; ++n) {
        const double height = heights.next();
        if (height > high || height < low) {
            if (!runs.empty() && runs.back().end == n)
                ++runs.back().end;
            else
                runs.push_back({n, n + 1});
        }
    }
    return runs;
}
