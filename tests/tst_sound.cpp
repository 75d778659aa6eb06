/*
 * Checks the beat sound generator against its formula, which is written out again below. Each test
 * builds a BeatSound from a pace and the two waves' angular frequencies, fills a buffer of 16-bit
 * samples through generate, and inspects the buffer with helpers for envelope dips, zero crossings
 * and the last audible sample. Several tests carry one sound's state across calls: fadeOut before
 * a final generate, anchor to re-time a run part way, and keepInStep to bring the next sample in
 * line with the picture's time. The last test renders a whole run with runSound and checks the
 * bytes that wavBytes lays out.
 */
#include "sim/sound.h"
#include "support/soundcheck.h"

#include <QTest>

#include <cmath>
#include <cstring>

namespace {

// The formula, written out again: each wave's tone on the carrier, scaled
// by the sum of the amplitudes, at the fixed volume.
double expected(const WaveParameters& p, double pace, double tau)
{
    // Simulated time runs at pace times heard time, so at pace 0.1 a sample half a second in sits
    // at t = 0.05 s.
    const double t = pace * tau;
    const double w1 = 2 * 3.141592654 * p.Freq1;
    const double w2 = 2 * 3.141592654 * p.Freq2;
    // The carrier follows heard time tau, not t, so a slower pace slows the waves but keeps the
    // 440 Hz pitch.
    const double c = 2 * 3.141592654 * 440 * tau;
    // Dividing by the summed magnitudes keeps the sum of the two sines within ±1 before the 0.8
    // volume. With amplitudes −4 and 2 the scale is 6, so the peak stays at 0.8.
    const double scale = std::fabs(p.Amp1) + std::fabs(p.Amp2);
    // With both amplitudes 0 the division would be 0/0, so the formula returns silence, and the
    // "both amplitudes 0" row expects the generator to do the same.
    if (scale == 0)
        return 0;
    return 0.8 * (p.Amp1 * std::sin(w1 * t + p.Phase1 + c) + p.Amp2 * std::sin(w2 * t + p.Phase2 + c)) / scale;
}

// The count samples come from one generate call on a fresh sound, so they start at the beginning
// of the run, fade-in included.
std::vector<std::int16_t> samplesOf(const WaveParameters& p, double pace, int count)
{
    BeatSound sound(pace, angularFrequency(p.Freq1), angularFrequency(p.Freq2));
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    sound.generate(p, samples);
    return samples;
}

} // namespace

// QFETCH and the data columns need WaveParameters registered as a Qt meta-type.
Q_DECLARE_METATYPE(WaveParameters)

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void samplesFollowTheFormula_data();
    void samplesFollowTheFormula();
    void antiphaseIsSilence();
    void oneWaveIsAPureTone_data();
    void oneWaveIsAPureTone();
    void beatsComeAtThePacedDifference_data();
    void beatsComeAtThePacedDifference();
    void neverBeyondFullScale();
    void startsAndEndsWithoutAClick();
    void changedAmplitudesAreHeardAtOnce();
    void reanchoringKeepsTheDrawingsTime();
    void keptInStepWithThePicture_data();
    void keptInStepWithThePicture();
    void wholeRunAsWav();
};

// The rows vary the pace, the phases, unequal amplitudes, the sign of a frequency or an amplitude,
// and silence from both amplitudes.
void TestSound::samplesFollowTheFormula_data()
{
    QTest::addColumn<WaveParameters>("p");
    QTest::addColumn<double>("pace");
    QTest::newRow("defaults in real time") << WaveParameters {5, 2.6f, 0, 5, 1.8f, 0} << 1.0;
    QTest::newRow("defaults in slow motion") << WaveParameters {5, 2.6f, 0, 5, 1.8f, 0} << 0.1;
    QTest::newRow("phases and unequal amplitudes") << WaveParameters {3, 2.0f, 1.0f, 7, 2.5f, -0.5f} << 1.0;
    QTest::newRow("negative frequency") << WaveParameters {5, -1.8f, 0, 5, 2.6f, 0} << 0.25;
    QTest::newRow("negative amplitude") << WaveParameters {-4, 1.0f, 0, 2, 1.1f, 0} << 1.0;
    QTest::newRow("both amplitudes 0") << WaveParameters {0, 2.6f, 0, 0, 1.8f, 0} << 1.0;
}

void TestSound::samplesFollowTheFormula()
{
    QFETCH(WaveParameters, p);
    QFETCH(double, pace);
    // Three seconds of samples, checked at every seventh index from the end of the fade-in onward.
    const std::vector<std::int16_t> samples = samplesOf(p, pace, 3 * BeatSound::SampleRate);
    // Past the fade-in, every sample is the formula's, rounded.
    for (std::size_t n = BeatSound::FadeSamples; n < samples.size(); n += 7) {
        const double tau = double(n) / BeatSound::SampleRate;
        // Scaling by 32767 maps the formula's ±0.8 onto 16-bit values. A sample may differ from
        // the rounded value by one step.
        QVERIFY2(std::abs(samples[n] - std::lround(expected(p, pace, tau) * 32767)) <= 1, qPrintable(QString::number(n)));
    }
}

void TestSound::antiphaseIsSilence()
{
    // Equal amplitudes and frequencies with Phase2 = π make the two sines cancel at every instant,
    // so the whole second should stay silent.
    const WaveParameters p {5, 2.0f, 0, 5, 2.0f, 3.141592654f};
    const std::vector<std::int16_t> samples = samplesOf(p, 1, BeatSound::SampleRate);
    // The test expects lastSound to give -1 for a buffer in which nothing is heard.
    QCOMPARE(lastSound(samples), std::int64_t(-1));
}

void TestSound::oneWaveIsAPureTone_data()
{
    QTest::addColumn<WaveParameters>("p");
    QTest::addColumn<double>("pace");
    QTest::addColumn<double>("pitch");
    // With one amplitude 0, the pitch is the carrier moved by that wave's frequency times the
    // pace: 440 + 2.6 = 442.6 Hz, 440 + 10 × 2.6 = 466 Hz, and 440 − 20 = 420 Hz.
    QTest::newRow("wave 2 silent, real time") << WaveParameters {5, 2.6f, 0, 0, 1.8f, 0} << 1.0 << 442.6;
    QTest::newRow("wave 1 silent, real time") << WaveParameters {0, 2.6f, 0, 5, 1.8f, 0} << 1.0 << 441.8;
    QTest::newRow("ten times faster") << WaveParameters {5, 2.6f, 0, 0, 1.8f, 0} << 10.0 << 466.0;
    QTest::newRow("negative frequency") << WaveParameters {5, -20.0f, 0, 0, 1.8f, 0} << 1.0 << 420.0;
}

void TestSound::oneWaveIsAPureTone()
{
    QFETCH(WaveParameters, p);
    QFETCH(double, pace);
    QFETCH(double, pitch);
    const std::vector<std::int16_t> samples = samplesOf(p, pace, 2 * BeatSound::SampleRate);
    // A lone wave has a steady envelope, so no dips may be found. Its pitch is then counted from
    // zero crossings over two seconds, to within 0.1 Hz.
    QVERIFY(envelopeDips(samples, BeatSound::SampleRate).empty());
    QVERIFY2(std::abs(zeroCrossingFrequency(samples, BeatSound::SampleRate) - pitch) < 0.1,
             qPrintable(QString::number(zeroCrossingFrequency(samples, BeatSound::SampleRate))));
}

void TestSound::beatsComeAtThePacedDifference_data()
{
    QTest::addColumn<double>("pace");
    QTest::newRow("real time") << 1.0;
    QTest::newRow("slow motion x4") << 0.25;
    QTest::newRow("twice real time") << 2.0;
}

void TestSound::beatsComeAtThePacedDifference()
{
    QFETCH(double, pace);
    const WaveParameters p {5, 2.6f, 0, 5, 1.8f, 0};
    // Twelve seconds of simulated time are generated at any pace, for example 48 s of samples at
    // pace 0.25, so every row holds about 9.6 beats.
    const std::vector<std::int16_t> samples = samplesOf(p, pace, static_cast<int>(12 / pace) * BeatSound::SampleRate);
    const std::vector<double> dips = envelopeDips(samples, BeatSound::SampleRate);
    QVERIFY(dips.size() >= 8);
    // Beats come at the difference of the frequencies, 2.6 − 1.8 = 0.8 Hz of simulated time, which
    // is 0.8 × pace Hz when heard. The measured rate must be within 1% of that.
    QVERIFY2(std::abs(beatFrequency(dips) / (pace * 0.8) - 1) < 0.01, qPrintable(QString::number(beatFrequency(dips))));
    // The first silence: the waves cancel at t = 0.625 s of simulated time.
    QVERIFY(std::abs(dips.front() * pace - 0.625) < 0.01);
}

void TestSound::neverBeyondFullScale()
{
    // The cases are amplitudes near the float maximum with large frequencies and a phase, one tiny
    // amplitude alone, and two equal waves in phase that reach the full sum. At pace 100, no
    // sample may pass 0.8 of full scale.
    for (const WaveParameters& p : {WaveParameters {3e38f, 300, 1e38f, 3e38f, -300, 0}, WaveParameters {1e-30f, 1, 0, 0, 0, 0},
                                    WaveParameters {5, 2.6f, 0, 5, 2.6f, 0}}) {
        const std::vector<std::int16_t> samples = samplesOf(p, 100, BeatSound::SampleRate);
        for (const std::int16_t s : samples)
            QVERIFY(std::abs(s) <= std::lround(0.8 * 32767));
    }
}

void TestSound::startsAndEndsWithoutAClick()
{
    const WaveParameters p {5, 2.6f, 0, 5, 2.6f, 0};
    BeatSound sound(1, angularFrequency(p.Freq1), angularFrequency(p.Freq2));
    std::vector<std::int16_t> samples(BeatSound::SampleRate / 10);
    sound.generate(p, samples);
    // A fresh sound starts at zero, so playback does not begin with a jump.
    QCOMPARE(samples.front(), std::int16_t(0));
    // No step between neighbours larger than the tone itself makes.
    const int largestStep = std::lround(0.8 * 32767 * 2 * 3.141592654 * 443 / BeatSound::SampleRate) + 2;
    // The fade is asked for between calls. The next generate must fall silent within FadeSamples,
    // after which the sound reports silent.
    sound.fadeOut();
    std::vector<std::int16_t> tail(BeatSound::SampleRate / 10);
    sound.generate(p, tail);
    QVERIFY(sound.silent());
    QVERIFY(lastSound(tail) < BeatSound::FadeSamples);
    // The two buffers are joined so that the step across the boundary between calls is checked
    // too.
    std::vector<std::int16_t> all = samples;
    all.insert(all.end(), tail.begin(), tail.end());
    for (std::size_t i = 1; i < all.size(); ++i)
        QVERIFY2(std::abs(all[i] - all[i - 1]) <= largestStep, qPrintable(QString::number(i)));
}

void TestSound::changedAmplitudesAreHeardAtOnce()
{
    WaveParameters p {5, 2.0f, 0, 5, 2.0f, 0};
    BeatSound sound(1, angularFrequency(p.Freq1), angularFrequency(p.Freq2));
    std::vector<std::int16_t> loud(BeatSound::SampleRate / 10);
    sound.generate(p, loud);
    // A RESET to antiphase during the run: silence from the next sample on.
    p.Phase2 = 3.141592654f;
    std::vector<std::int16_t> quiet(BeatSound::SampleRate / 10);
    sound.generate(p, quiet);
    // The in-phase buffer must be heard. The antiphase one must be silent from its first sample,
    // so the old phase does not linger.
    QVERIFY(lastSound(loud) > 0);
    QCOMPARE(lastSound(quiet), std::int64_t(-1));
}

void TestSound::reanchoringKeepsTheDrawingsTime()
{
    // A run at real time slowed to a tenth after one second: the sound goes on
    // from simulated second 1 at the new pace, so the next dip of the
    // defaults (t = 1.875 s) comes 8.75 s later.
    const WaveParameters p {5, 2.6f, 0, 5, 1.8f, 0};
    BeatSound sound(1, angularFrequency(p.Freq1), angularFrequency(p.Freq2));
    std::vector<std::int16_t> samples(BeatSound::SampleRate * 11);
    // The first second at pace 1 brings simulated time to 1 s and already holds the first dip, at
    // 0.625 s.
    sound.generate(p, std::span(samples).first(BeatSound::SampleRate));
    // Sample index SampleRate is tied to simulated time 1.0 at the new pace 0.1. Later samples
    // continue from that point.
    sound.anchor(BeatSound::SampleRate, 1.0, 0.1);
    sound.generate(p, std::span(samples).subspan(BeatSound::SampleRate));
    const std::vector<double> dips = envelopeDips(samples, BeatSound::SampleRate);
    QCOMPARE(dips.size(), std::size_t(2));
    QVERIFY(std::abs(dips[0] - 0.625) < 0.01);
    // The dip at 1.875 s comes 0.875 s of simulated time after the anchor, which is 8.75 s heard
    // at pace 0.1. The one after that, at 3.125 s, would fall past the 11 s buffer, so exactly two
    // dips are expected.
    QVERIFY(std::abs(dips[1] - (1 + 8.75)) < 0.05);
}

void TestSound::keptInStepWithThePicture_data()
{
    // A sound half a second of simulated time in, told where the picture
    // will be when its next sample is heard.
    QTest::addColumn<double>("soundPace");
    QTest::addColumn<double>("pictureAt");
    QTest::addColumn<double>("pace");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<double>("soundAt");

    QTest::newRow("together") << 1.0 << 0.5 << 1.0 << false << 0.5;
    // The rows put the allowance in heard time. A picture 0.01 s ahead at pace 1, or 0.001 s ahead
    // at pace 0.1 (also 0.01 s heard), is left alone. Gaps of 0.03 s, or 0.005 s at pace 0.1 (0.05
    // s heard), move the sound. A change of pace always moves it.
    QTest::newRow("within a frame: the tone does not jump") << 1.0 << 0.51 << 1.0 << false << 0.5;
    QTest::newRow("the picture ahead by more than a frame") << 1.0 << 0.53 << 1.0 << true << 0.53;
    QTest::newRow("the picture behind by more than a frame") << 1.0 << 0.2 << 1.0 << true << 0.2;
    QTest::newRow("a new pace") << 1.0 << 0.5 << 0.25 << true << 0.5;
    QTest::newRow("slow motion, within a frame") << 0.1 << 0.501 << 0.1 << false << 0.5;
    QTest::newRow("slow motion, beyond a frame") << 0.1 << 0.505 << 0.1 << true << 0.505;
}

void TestSound::keptInStepWithThePicture()
{
    QFETCH(double, soundPace);
    QFETCH(double, pictureAt);
    QFETCH(double, pace);
    QFETCH(bool, moves);
    QFETCH(double, soundAt);

    const WaveParameters p {5, 2.6f, 0, 5, 1.8f, 0};
    BeatSound sound(soundPace, angularFrequency(p.Freq1), angularFrequency(p.Freq2));
    // Half a second of sound brings it to simulated time 0.5.
    sound.anchor(0, 0.5 - soundPace * 0.5, soundPace);
    std::vector<std::int16_t> samples(BeatSound::SampleRate / 2);
    sound.generate(p, samples);
    QVERIFY(std::abs(sound.nextTime() - 0.5) < 1e-9);

    // keepInStep reports whether it re-anchored. When it does, the next sample sits at the
    // picture's time, and later samples follow the new pace.
    QCOMPARE(sound.keepInStep(pictureAt, pace), moves);
    QVERIFY2(std::abs(sound.nextTime() - soundAt) < 1e-9, qPrintable(QString::number(sound.nextTime())));
    // It goes on from there at the pace.
    sound.generate(p, samples);
    // Another half second at the row's pace, for example 0.5 + 0.25 × 0.5 = 0.625 for the "a new
    // pace" row.
    QVERIFY(std::abs(sound.nextTime() - (soundAt + pace * 0.5)) < 1e-9);
}

void TestSound::wholeRunAsWav()
{
    const WaveParameters p {5, 2.6f, 0, 5, 1.8f, 0};
    // At half pace the run yields 20 s of sound, and it must end on a zero sample.
    const std::vector<std::int16_t> samples = runSound(p, 0.5);
    QCOMPARE(samples.size(), std::size_t(20 * BeatSound::SampleRate));
    QCOMPARE(samples.back(), std::int16_t(0));
    const std::string wav = wavBytes(samples, BeatSound::SampleRate);
    // The file is a 44-byte header followed by two bytes per mono sample.
    QCOMPARE(wav.size(), 44 + samples.size() * 2);
    QCOMPARE(wav.substr(0, 4), std::string("RIFF"));
    QCOMPARE(wav.substr(8, 8), std::string("WAVEfmt "));
    // Reads an unsigned little-endian field of size bytes, shifting in from the highest byte down
    // to the lowest.
    auto field = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(wav[at + static_cast<std::size_t>(i)]);
        return value;
    };
    QCOMPARE(field(4, 4), std::uint32_t(wav.size() - 8));
    QCOMPARE(field(20, 2), 1u);      // PCM
    QCOMPARE(field(22, 2), 1u);      // mono
    QCOMPARE(field(24, 4), 48000u);
    // The byte rate is the rate times 2 bytes per mono 16-bit frame: 48000 × 2 = 96000. It is
    // followed by a frame size of 2 and 16 bits per sample.
    QCOMPARE(field(28, 4), 96000u);
    QCOMPARE(field(32, 2), 2u);
    QCOMPARE(field(34, 2), 16u);
    QCOMPARE(wav.substr(36, 4), std::string("data"));
    QCOMPARE(field(40, 4), std::uint32_t(samples.size() * 2));
    std::int16_t sample = 0;
    // memcpy reads sample 12345 from the data area at byte 44 + 2 × 12345 without an unaligned
    // access.
    std::memcpy(&sample, wav.data() + 44 + 2 * 12345, 2);
    QCOMPARE(sample, samples[12345]);
}

QTEST_APPLESS_MAIN(TestSound)
#include "tst_sound.moc"
