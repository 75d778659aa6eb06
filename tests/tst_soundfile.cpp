// A class's recording read from a sound file through libsndfile: the
// fixtures are written by libsndfile itself into a temporary folder, read
// back as the program reads them, and compared with what was written.
#include "window/recording/soundfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A tone of its own on each channel (440 Hz, 443 Hz, ...), at half the
// loudest, so that channels mixed wrong or frames out of step show.
float tone(int channel, sf_count_t frame, int rate)
{
    // Channel c plays 440 + 3c Hz with a starting phase of c radians, so four channels play 440,
    // 443, 446 and 449 Hz, each offset from the others.
    const double f = 440 + 3 * channel;
    return static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * f * static_cast<double>(frame) / rate + channel));
}

std::vector<float> toneFrames(int channels, int rate, sf_count_t frames)
{
    // Interleaved layout: frame k of channel c sits at index k × channels + c, as libsndfile
    // writes and reads frames.
    std::vector<float> interleaved(static_cast<std::size_t>(frames * channels));
    for (sf_count_t k = 0; k < frames; ++k)
        for (int c = 0; c < channels; ++c)
            interleaved[static_cast<std::size_t>(k * channels + c)] = tone(c, k, rate);
    return interleaved;
}

// The frames as the program should hear them: every channel's sample averaged.
std::vector<float> mixed(const std::vector<float>& interleaved, int channels)
{
    // Integer division would drop a partial trailing frame. The channels are summed in double
    // before being divided by their count.
    std::vector<float> mono(interleaved.size() / static_cast<std::size_t>(channels));
    for (std::size_t k = 0; k < mono.size(); ++k) {
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += interleaved[k * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        mono[k] = static_cast<float>(sum / channels);
    }
    return mono;
}

// Writes the frames through libsndfile and gives the file's bytes.
QByteArray writeSound(const QString& path, int format, int channels, int rate, const std::vector<float>& interleaved)
{
    SF_INFO info {};
    info.format = format;
    info.channels = channels;
    info.samplerate = rate;
    // libsndfile takes the format, channel count and rate from info when writing. An unsupported
    // combination returns null, and the whole test aborts, because no fixture could exist.
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        qFatal("libsndfile cannot write %s: %s", qPrintable(path), sf_strerror(nullptr));
    const sf_count_t frames = static_cast<sf_count_t>(interleaved.size()) / channels;
    // A short write would leave a file that no longer matches written, so it also aborts.
    if (sf_writef_float(file, interleaved.data(), frames) != frames)
        qFatal("libsndfile wrote short: %s", sf_strerror(file));
    // The file is closed before it is read back, so its header is complete in the returned bytes.
    sf_close(file);
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        qFatal("cannot read back %s", qPrintable(path));
    // The bytes are returned so that callers can alter lengths or contents in memory.
    return written.readAll();
}

SoundReading readFile(const QString& path)
{
    FileSource source(QFile::encodeName(path).toStdString());
    return readSoundFile(source);
}

double largestDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    double largest = 0;
    // Only the shorter length is compared. firstMinute relies on this when it compares the kept
    // minute with the longer written tone, and the sizes are checked separately.
    for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k)
        largest = std::fmax(largest, std::fabs(double(a[k]) - b[k]));
    return largest;
}

void putWord(QByteArray& bytes, int at, quint32 value)
{
    // Stores value in little-endian order, low byte first, over four bytes starting at offset at.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xff);
}

// A WAV of 16-bit mono samples that says it holds dataBytes, made up on
// request, counting what is read: a file of gigabytes that is never on disk.
class HugeWav final : public ByteSource {
public:
    explicit HugeWav(std::int64_t dataBytes) : dataBytes_(dataBytes)
    {
        header_ = QByteArray("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\0\0\0\0\0\0\0\0\x02\0\x10\0data\0\0\0\0", 44);
        // The RIFF length counts all bytes after its own 8: the remaining 36 header bytes plus the
        // data. For 3'000'000'000 bytes this still fits in 32 bits.
        putWord(header_, 4, static_cast<quint32>(36 + dataBytes));
        putWord(header_, 24, Rate);
        // Byte rate for 16-bit mono: 8000 × 2 = 16000 bytes per second.
        putWord(header_, 28, Rate * 2);
        putWord(header_, 40, static_cast<quint32>(dataBytes));
    }

    static constexpr int Rate = 8000;

    // Sample k's value, none like its neighbours.
    static qint16 sample(std::int64_t k) { return static_cast<qint16>((k * 7919) % 65536 - 32768); }

    std::int64_t size() override { return 44 + dataBytes_; }
    std::int64_t readAt(std::int64_t offset, void* into, std::int64_t count) override
    {
        // The count is clamped to the bytes before the end, and to 0 when offset is at or past the
        // end.
        const std::int64_t copied = std::max<std::int64_t>(0, std::min(count, size() - offset));
        auto* bytes = static_cast<unsigned char*>(into);
        for (std::int64_t i = 0; i < copied; ++i) {
            const std::int64_t at = offset + i;
            if (at < 44) {
                bytes[i] = static_cast<unsigned char>(header_[int(at)]);
            } else {
                // Data byte at offset at belongs to sample (at − 44) / 2. The even byte is its low
                // half and the odd byte its high half. Sample 1, for instance, is 7919 − 32768 =
                // −24849.
                const auto value = static_cast<quint16>(sample((at - 44) / 2));
                bytes[i] = static_cast<unsigned char>((at - 44) % 2 == 0 ? value & 0xff : value >> 8);
            }
        }
        // Every byte handed out is counted, so the huge-file test can measure how far the reader
        // went.
        bytesRead += copied;
        return copied;
    }

    std::int64_t bytesRead = 0;

private:
    std::int64_t dataBytes_;
    QByteArray header_;
};

// Bytes in memory with one that cannot be read, as a disk's bad sector or a
// network share gone away fails the reads that touch it.
class BadSpotSource final : public ByteSource {
public:
    BadSpotSource(const QByteArray& bytes, std::int64_t badByte) : memory_(bytes.constData(), std::size_t(bytes.size())), badByte_(badByte) {}

    std::int64_t size() override { return memory_.size(); }
    std::int64_t readAt(std::int64_t offset, void* into, std::int64_t count) override
    {
        // A read whose range covers the bad byte fails whole with -1, even if the rest of the
        // range is readable. Every other read is served from memory.
        if (offset <= badByte_ && badByte_ < offset + count)
            return -1;
        return memory_.readAt(offset, into, count);
    }

private:
    MemorySource memory_;
    std::int64_t badByte_;
};

} // namespace

class TestSoundFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void formats_data();
    void formats();
    void firstMinute_data();
    void firstMinute();
    void unclosedWav_data();
    void unclosedWav();
    void refusals_data();
    void refusals();
    void hugeFileReadNoFurtherThanNeeded();
    void readErrors();

private:
    // QTemporaryDir removes the folder and its fixtures when the test object is destroyed.
    QTemporaryDir dir_;
};

void TestSoundFile::initTestCase()
{
    // A failure in initTestCase stops the whole case, because every test writes into this folder.
    QVERIFY(dir_.isValid());
}

void TestSoundFile::formats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    // The format's precision at half the loudest: a quantisation step, and
    // libsndfile's 127/128 and 32767/32768 scales between writing and
    // reading; Vorbis is lossy.
    QTest::addColumn<double>("tolerance");

    const int wav = SF_FORMAT_WAV;
    // Tolerances follow the sample size. One 8-bit step is 1/128 ≈ 0.0078, under 0.01. One 16-bit
    // step is about 3e-5, under 1e-4. Floats must come back exactly.
    QTest::newRow("WAV 8-bit mono, 8 kHz") << (wav | SF_FORMAT_PCM_U8) << 1 << 8000 << 0.01;
    QTest::newRow("WAV 8-bit stereo, 11.025 kHz") << (wav | SF_FORMAT_PCM_U8) << 2 << 11025 << 0.01;
    QTest::newRow("WAV 16-bit mono, 44.1 kHz") << (wav | SF_FORMAT_PCM_16) << 1 << 44100 << 1e-4;
    QTest::newRow("WAV 16-bit stereo, 48 kHz") << (wav | SF_FORMAT_PCM_16) << 2 << 48000 << 1e-4;
    QTest::newRow("WAV 24-bit mono, 96 kHz") << (wav | SF_FORMAT_PCM_24) << 1 << 96000 << 1e-6;
    QTest::newRow("WAV 24-bit stereo, 22.05 kHz") << (wav | SF_FORMAT_PCM_24) << 2 << 22050 << 1e-6;
    QTest::newRow("WAV float mono, 16 kHz") << (wav | SF_FORMAT_FLOAT) << 1 << 16000 << 0.0;
    QTest::newRow("WAV float stereo, 44.1 kHz") << (wav | SF_FORMAT_FLOAT) << 2 << 44100 << 0.0;
    QTest::newRow("WAV 16-bit, four channels") << (wav | SF_FORMAT_PCM_16) << 4 << 48000 << 1e-4;
    QTest::newRow("FLAC 16-bit mono, 44.1 kHz") << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 1 << 44100 << 1e-4;
    QTest::newRow("FLAC 24-bit stereo, 48 kHz") << (SF_FORMAT_FLAC | SF_FORMAT_PCM_24) << 2 << 48000 << 1e-6;
    QTest::newRow("Ogg Vorbis mono, 44.1 kHz") << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << 1 << 44100 << 0.05;
    QTest::newRow("Ogg Vorbis stereo, 48 kHz") << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << 2 << 48000 << 0.05;
}

// A fifth of a second in each format comes back at its rate, mixed to one
// channel, within the format's precision.
void TestSoundFile::formats()
{
    QFETCH(int, format);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(double, tolerance);
    // rate / 5 frames is a fifth of a second, for example 1600 frames at 8 kHz.
    const std::vector<float> written = toneFrames(channels, rate, rate / 5);
    // Each row writes to its own file, named after the row's data tag.
    const QString path = dir_.filePath(QString("format-%1").arg(QTest::currentDataTag()));
    writeSound(path, format, channels, rate, written);

    const SoundReading reading = readFile(path);
    QCOMPARE(int(reading.refusal), int(SoundRefusal::None));
    // The file's integer rate must come back exactly as the recording's double.
    QCOMPARE(reading.recording.sampleRate, double(rate));
    QVERIFY(!reading.recording.cut);
    const std::vector<float> expected = mixed(written, channels);
    QCOMPARE(reading.recording.samples.size(), expected.size());
    const double difference = largestDifference(reading.recording.samples, expected);
    QVERIFY2(difference <= tolerance, qPrintable(QString("largest difference %1").arg(difference)));
}

void TestSoundFile::firstMinute_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<double>("tolerance");

    const int wav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // At 1000 Hz a minute is 60000 frames. The first three rows test that exact boundary: only a
    // file with more frames is cut. The Vorbis row at 8000 Hz keeps 480000 of its 488000 frames.
    QTest::newRow("WAV, a frame short of a minute") << wav16 << 1000 << 59999 << 59999 << false << 1e-4;
    QTest::newRow("WAV, a minute exactly") << wav16 << 1000 << 60000 << 60000 << false << 1e-4;
    QTest::newRow("WAV, a frame past a minute") << wav16 << 1000 << 60001 << 60000 << true << 1e-4;
    QTest::newRow("FLAC, 61 s") << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 1000 << 61000 << 60000 << true << 1e-4;
    QTest::newRow("Ogg Vorbis, 61 s") << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << 8000 << 488000 << 480000 << true << 0.05;
}

// Only the first minute is kept, and the reading says when more followed.
void TestSoundFile::firstMinute()
{
    QFETCH(int, format);
    QFETCH(int, rate);
    QFETCH(int, frames);
    QFETCH(int, kept);
    QFETCH(bool, cut);
    QFETCH(double, tolerance);
    const std::vector<float> written = toneFrames(1, rate, frames);
    const QString path = dir_.filePath(QString("minute-%1").arg(QTest::currentDataTag()));
    writeSound(path, format, 1, rate, written);

    const SoundReading reading = readFile(path);
    QCOMPARE(int(reading.refusal), int(SoundRefusal::None));
    QCOMPARE(reading.recording.cut, cut);
    QCOMPARE(reading.recording.samples.size(), std::size_t(kept));
    // Only the kept minute is compared with the written tone, because largestDifference stops at
    // the shorter buffer.
    QVERIFY(largestDifference(reading.recording.samples, written) <= tolerance);
}

void TestSoundFile::unclosedWav_data()
{
    QTest::addColumn<quint32>("dataLength");
    QTest::addColumn<quint32>("riffLength");
    // The rows put 0 in the data length with 8 in the RIFF length, or put both at the 32-bit
    // maximum.
    QTest::newRow("data and RIFF lengths never written") << quint32(0) << quint32(8);
    QTest::newRow("data length as large as it goes") << quint32(0xffffffff) << quint32(0xffffffff);
}

// A recorder that stopped before closing its WAV leaves lengths that say
// nothing; the sound is all there and is read whole.
void TestSoundFile::unclosedWav()
{
    QFETCH(quint32, dataLength);
    QFETCH(quint32, riffLength);
    const std::vector<float> written = toneFrames(1, 8000, 4000);
    const QString path = dir_.filePath(QString("unclosed-%1").arg(QTest::currentDataTag()));
    QByteArray bytes = writeSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, written);
    // Confirms that the data chunk starts at byte 36, so the word at 40 is its length before it is
    // overwritten.
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    putWord(bytes, 4, riffLength);
    putWord(bytes, 40, dataLength);
    // The altered bytes are read from memory through MemorySource, not from the file on disk.
    MemorySource source(bytes.constData(), std::size_t(bytes.size()));

    const SoundReading reading = readSoundFile(source);
    QCOMPARE(int(reading.refusal), int(SoundRefusal::None));
    // All 4000 frames must come back, whatever the lengths claim.
    QCOMPARE(reading.recording.samples.size(), written.size());
    QVERIFY(largestDifference(reading.recording.samples, written) <= 1e-4);
}

void TestSoundFile::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("detailed");

    const int wav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // Writes a tone file under its own name in the temporary folder and returns the file's bytes.
    const auto fixture = [this](const char* name, int format, int channels, int rate, sf_count_t frames) {
        return writeSound(dir_.filePath(QString("fixture-%1").arg(name)), format, channels, rate, toneFrames(channels, rate, frames));
    };
    const QByteArray wav = fixture("wav", wav16, 1, 8000, 8000);
    const QByteArray flac = fixture("flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 8000, 8000);
    // Five seconds of stereo Vorbis at 8 kHz (40000 frames), so that cutting off the last tenth
    // removes the end of the stream.
    const QByteArray ogg = fixture("ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 8000, 40000);
    // 100 stereo float frames. Copies of this file have four bytes, 40 from the end, replaced with
    // fixed patterns. Both copies are expected to be refused as NotNumbers.
    const QByteArray floatWav = fixture("float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 8000, 100);
    QByteArray notANumber = floatWav;
    notANumber.replace(notANumber.size() - 40, 4, QByteArray("\x00\x00\xc0\x7f", 4));
    QByteArray infinite = floatWav;
    infinite.replace(infinite.size() - 40, 4, QByteArray("\x00\x00\x80\xff", 4));
    QByteArray megahertz = wav;
    // The rate and byte rate words are set to 1000000 and 2000000 for the upper rate limit. The
    // lower limit is tested with a real 500 Hz file.
    putWord(megahertz, 24, 1000000);
    putWord(megahertz, 28, 2000000);
    // 4000 bytes from a fixed formula, so the same noise is written on every run.
    QByteArray noise(4000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);

    const auto row = [](const char* name, const QByteArray& bytes, SoundRefusal refusal, bool detailed) {
        QTest::newRow(name) << bytes << int(refusal) << detailed;
    };
    // detailed says whether the reading carries a detail text. Only the CSV, the noise and the
    // header cut at 30 bytes are expected to have one.
    row("no bytes", QByteArray(), SoundRefusal::Empty, false);
    row("a CSV", "time,value\n0,1\n0.5,2\n", SoundRefusal::NotSound, true);
    row("noise", noise, SoundRefusal::NotSound, true);
    // Cutting at 30 bytes ends the file inside its header, so it is Damaged. Cutting at half ends
    // it within the samples, so it is Truncated.
    row("a WAV cut inside its header", wav.left(30), SoundRefusal::Damaged, true);
    row("a WAV cut in its data", wav.left(wav.size() / 2), SoundRefusal::Truncated, false);
    row("a FLAC cut in half", flac.left(flac.size() / 2), SoundRefusal::Truncated, false);
    row("an Ogg cut before its end", ogg.left(ogg.size() * 9 / 10), SoundRefusal::Truncated, false);
    row("a WAV without frames", fixture("empty", wav16, 1, 8000, 0), SoundRefusal::NoFrames, false);
    row("a rate of 500 Hz", fixture("500", wav16, 1, 500, 500), SoundRefusal::UnreasonableRate, false);
    row("a rate of 1 MHz", megahertz, SoundRefusal::UnreasonableRate, false);
    row("65 channels", fixture("65", wav16, 65, 8000, 10), SoundRefusal::UnreasonableChannels, false);
    row("NaN among the floats", notANumber, SoundRefusal::NotNumbers, false);
    row("an infinity among the floats", infinite, SoundRefusal::NotNumbers, false);
}

void TestSoundFile::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, refusal);
    QFETCH(bool, detailed);
    const QString path = dir_.filePath(QString("refused-%1").arg(QTest::currentDataTag()));
    QFile file(path);
    // The bytes go through a real file, so readFile reads them through FileSource as in the other
    // tests.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    const SoundReading reading = readFile(path);
    QCOMPARE(int(reading.refusal), refusal);
    // Every refusal must leave the recording without samples.
    QVERIFY(reading.recording.samples.empty());
    QCOMPARE(!reading.detail.empty(), detailed);
}

// A WAV that says it holds 3 GB (past what 32 bits of offset reach) gives
// its first minute, read from the first minute's bytes alone.
void TestSoundFile::hugeFileReadNoFurtherThanNeeded()
{
    HugeWav huge(3'000'000'000);
    const SoundReading reading = readSoundFile(huge);
    QCOMPARE(int(reading.refusal), int(SoundRefusal::None));
    QVERIFY(reading.recording.cut);
    QCOMPARE(reading.recording.sampleRate, double(HugeWav::Rate));
    // A minute at 8000 Hz is 480000 samples.
    const std::size_t minute = 60 * HugeWav::Rate;
    QCOMPARE(reading.recording.samples.size(), minute);
    bool same = true;
    for (std::size_t k = 0; k < minute; ++k)
        same = same && reading.recording.samples[k] == HugeWav::sample(std::int64_t(k)) / 32768.0f;
    QVERIFY(same);
    const std::int64_t minuteBytes = 44 + 2 * std::int64_t(minute);
    // The header plus the first minute is 44 + 960000 bytes. The reader may read beyond that by
    // less than 64 KiB, far short of the 3 GB the header declares.
    QVERIFY2(huge.bytesRead < minuteBytes + 64 * 1024, qPrintable(QString("%1 bytes read").arg(huge.bytesRead)));
}

// A file that cannot be opened, or fails in its header or its data, is a
// read error, not a damaged or short sound.
void TestSoundFile::readErrors()
{
    // A path in the temporary folder that is never written, so opening it fails.
    FileSource missing(QFile::encodeName(dir_.filePath("not-there.wav")).toStdString());
    QCOMPARE(int(readSoundFile(missing).refusal), int(SoundRefusal::ReadError));

    const QByteArray wav = writeSound(dir_.filePath("bad-spot.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, toneFrames(1, 8000, 8000));
    // Byte 20 lies early in the header, and half the file lies among the samples. Each reading
    // must also leave no samples.
    for (const std::int64_t badByte : {std::int64_t(20), std::int64_t(wav.size() / 2)}) {
        BadSpotSource badSpot(wav, badByte);
        const SoundReading reading = readSoundFile(badSpot);
        QCOMPARE(int(reading.refusal), int(SoundRefusal::ReadError));
        QVERIFY(reading.recording.samples.empty());
    }
}

QTEST_APPLESS_MAIN(TestSoundFile)
#include "tst_soundfile.moc"
