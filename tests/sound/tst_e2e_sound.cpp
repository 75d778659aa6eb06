// The real program heard through a real sound server: PulseAudio with a
// null sink, whose monitor is recorded with parec while xdotool clicks.
#include "sim/waves.h"
#include "support/busyprocesses.h"
#include "support/soundcheck.h"
#include "support/x11driver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace {

constexpr int Rate = 48000;

std::vector<std::int16_t> samplesOf(const QByteArray& raw)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(raw.size() / 2));
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return samples;
}

// Where a panel's marker is, in the panel's user coordinates: the middle of
// its pure red pixels. Nothing when none is within the panel.
std::optional<PlanePoint> markerIn(const ScreenPanel& panel)
{
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, panel.interior.x(), panel.interior.y(), panel.interior.width(), panel.interior.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    double columns = 0;
    double rows = 0;
    int marker = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == QColor(255, 0, 0)) {
                columns += x;
                rows += y;
                ++marker;
            }
    if (marker == 0)
        return std::nullopt;
    const UserCoordinates& u = panel.user;
    return PlanePoint {u.x1 + columns / marker / (shot.width() - 1) * (u.x2 - u.x1),
                       u.y1 + rows / marker / (shot.height() - 1) * (u.y2 - u.y1)};
}

// The simulated time the picture shows: where the sum's marker is, read
// from the screen while it is within the sum's five seconds.
std::optional<double> pictureTime(const X11Driver& user)
{
    const std::optional<PlanePoint> marker = markerIn(user.panel(6));
    if (!marker)
        return std::nullopt;
    return marker->x / XPerSecond;
}

// A look at the picture: it showed simulated time t, at the latest at the
// moment at, in seconds on the test's clock.
struct Look {
    double at = 0;
    double t = 0;
};

// The picture's clock at a moment of a real-time run: what its frames show,
// each the steps due when it was shown. A frame stays on the screen until
// the next, up to a tenth of a second later, so every look is at most
// behind the clock, and the freshest looks around the moment tell it: the
// least behind, carried forward or back at real time. Nothing where no
// look is near.
std::optional<double> pictureClockAt(const std::vector<Look>& looks, double at)
{
    std::optional<double> clock;
    for (const Look& look : looks)
        if (std::abs(look.at - at) <= 0.3)
            clock = std::max(clock.value_or(look.t + (at - look.at)), look.t + (at - look.at));
    return clock;
}

// Where the output ran dry: the server then plays exact zeros, five or more
// in a row, where the sound around them is loud. A beat's own silence can
// round to a few zeros too, but only where the sum is far quieter than a
// hundredth of full scale for milliseconds on either side. Start and end
// in seconds.
std::vector<std::pair<double, double>> dryStretches(std::span<const std::int16_t> samples)
{
    constexpr std::size_t Around = Rate / 500; // 2 ms
    const auto loud = [&](std::size_t from, std::size_t to) {
        if (from >= to)
            return false;
        double sum = 0;
        for (std::size_t i = from; i < to; ++i)
            sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / double(to - from)) / 32767 > 0.01;
    };
    std::vector<std::pair<double, double>> dry;
    std::size_t zeros = 0;
    for (std::size_t i = 0; i <= samples.size(); ++i) {
        if (i < samples.size() && samples[i] == 0) {
            ++zeros;
            continue;
        }
        const std::size_t start = i - zeros;
        if (zeros >= 5 && (loud(start > Around ? start - Around : 0, start) || loud(i, std::min(i + Around, samples.size()))))
            dry.emplace_back(double(start) / Rate, double(i) / Rate);
        zeros = 0;
    }
    return dry;
}

// The samples with the dry stretches left out: the sound as it was made.
std::vector<std::int16_t> withoutDryStretches(std::span<const std::int16_t> samples,
                                              const std::vector<std::pair<double, double>>& dry)
{
    std::vector<std::int16_t> made;
    std::size_t from = 0;
    for (const auto& [start, end] : dry) {
        const auto begin = static_cast<std::size_t>(std::llround(start * Rate));
        made.insert(made.end(), samples.begin() + std::ptrdiff_t(from), samples.begin() + std::ptrdiff_t(begin));
        from = static_cast<std::size_t>(std::llround(end * Rate));
    }
    made.insert(made.end(), samples.begin() + std::ptrdiff_t(from), samples.end());
    return made;
}

} // namespace

class TestSoundEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void beatsAreHeardInStepWithTheRun_data();
    void beatsAreHeardInStepWithTheRun();
    void pauseFadesTheSoundAndContinueBringsItBack();
    void withoutASoundServerTheRunGoesOnSilently();

private:
    // Starts the program in real time with sound, and a recording of what
    // the sound server plays.
    void startListening(X11Driver& user, QProcess& recorder);
    void expectCleanExit(X11Driver& user, int allowedLines);
};

void TestSoundEndToEnd::expectCleanExit(X11Driver& user, int allowedLines)
{
    user.clickQuit();
    QProcess& app = user.process();
    QVERIFY2(app.waitForFinished(5000), "the program did not end");
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const QString err = QString::fromUtf8(app.readAllStandardError());
    QVERIFY2(err.count('\n') <= allowedLines, qPrintable(err));
}

void TestSoundEndToEnd::startListening(X11Driver& user, QProcess& recorder)
{
    QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "run under tests/sound/with-pulseaudio.sh");
    QVERIFY(user.start(KORVANDEL_BINARY, {"--pace", "1", "--sound"}));
    recorder.start("parec", {"--device=korvandel_null.monitor", "--raw", "--format=s16le", "--rate=48000", "--channels=1",
                             "--latency-msec=10"});
    QVERIFY(recorder.waitForStarted(5000));
    QTest::qWait(700);
}

void TestSoundEndToEnd::beatsAreHeardInStepWithTheRun_data()
{
    QTest::addColumn<int>("busyPerCore");
    QTest::newRow("quiet") << 0;
    QTest::newRow("beside one busy process per core") << 1;
}

void TestSoundEndToEnd::beatsAreHeardInStepWithTheRun()
{
    QFETCH(int, busyPerCore);
    const BusyProcesses busy(busyPerCore);
    X11Driver user;
    QProcess recorder;
    QElapsedTimer clock;
    clock.start();
    // The recording as it comes, with when each part came. A part comes
    // after its samples were played, one after another, so the first sample
    // was played at the latest when any part came less the samples before
    // it; the least of these is the nearest.
    QByteArray recorded;
    double recordingStart = std::numeric_limits<double>::infinity();
    connect(&recorder, &QProcess::readyReadStandardOutput, this, [&] {
        recorded += recorder.readAllStandardOutput();
        recordingStart = std::min(recordingStart, clock.elapsed() / 1000.0 - static_cast<double>(recorded.size() / 2) / Rate);
    });
    startListening(user, recorder);
    if (QTest::currentTestFailed())
        return;

    user.clickRun();
    const qint64 ran = clock.elapsed();
    // The picture, looked at all along until the STOP, 8.5 s into the
    // ten-second run: six silences of the beats before it, enough to measure
    // even where a busy machine's gaps hide one or two.
    std::vector<Look> looks;
    while (clock.elapsed() - ran < 8500) {
        const std::optional<double> t = pictureTime(user);
        if (t)
            looks.push_back({clock.elapsed() / 1000.0, *t});
        QTest::qWait(40);
    }
    const qint64 beforeStop = clock.elapsed();
    user.clickStop();
    const qint64 stopped = (beforeStop + clock.elapsed()) / 2;
    QTest::qWait(1000);
    const double ranFor = (stopped - ran) / 1000.0;
    recorder.terminate();
    QVERIFY(recorder.waitForFinished(5000));
    // A null sink's monitor gives samples only while something plays, so
    // the recording begins with the run's sound.
    const std::vector<std::int16_t> samples = samplesOf(recorded + recorder.readAllStandardOutput());
    QVERIFY2(samples.size() > 5 * Rate, qPrintable(QString::number(samples.size())));

    const std::int64_t on = firstSound(samples);
    const std::int64_t off = lastSound(samples);
    QVERIFY2(on >= 0 && off > on, qPrintable("nothing was heard; the program said: " + user.process().readAllStandardError()));
    const std::span<const std::int16_t> heard(samples.data() + on, static_cast<std::size_t>(off - on + 1));

    // Beats at 2.6 - 1.8 = 0.8 a second: the waves cancel 0.625 s into the
    // run and every 1.25 s after.
    // On a machine busy enough that even the sound's own thread waits for a
    // processor, the output can run dry for some milliseconds: those gaps
    // are told, and are no silence of the beats; the pitch is measured
    // without them.
    const std::vector<std::pair<double, double>> dry = dryStretches(heard);
    std::vector<double> dips;
    for (const double dip : envelopeDips(heard, Rate)) {
        const bool inGap = std::any_of(dry.begin(), dry.end(), [dip](const auto& gap) {
            return dip > gap.first - 0.02 && dip < gap.second + 0.02;
        });
        if (!inGap)
            dips.push_back(dip);
    }
    QStringList dryAt;
    for (const auto& [start, end] : dry)
        dryAt << QString("%1 ms at %2 s").arg((end - start) * 1000, 0, 'f', 1).arg(start, 0, 'f', 3);
    qInfo("the sound ran dry %zu times: %s", dry.size(), qPrintable(dryAt.join(", ")));
    QVERIFY(dips.size() >= 2);
    // The silences of the beats that fell where the output ran dry, which
    // no recording can show: every 1.25 s from one that was heard, within
    // a dip's own width (the envelope is under a fifth of its peak for
    // 0.08 s either side) of a gap. Only a busy machine has them; they
    // count as silences not seen.
    std::vector<double> hidden;
    for (double at = std::fmod(dips.front(), 1.25); at < double(off - on) / Rate; at += 1.25)
        if (std::any_of(dry.begin(), dry.end(), [at](const auto& gap) { return at > gap.first - 0.1 && at < gap.second + 0.1; }))
            hidden.push_back(at);
    QVERIFY2(dips.size() + hidden.size() >= 4, qPrintable(QString("%1 silences heard, %2 where it ran dry").arg(dips.size()).arg(hidden.size())));
    const double beats = beatFrequency(dips);
    const double pitch = zeroCrossingFrequency(withoutDryStretches(heard, dry), Rate);
    // Where the sound was in simulated time when it fell silent, read from
    // its dips: each is a moment the waves cancel, 0.625 s + k * 1.25 s into
    // the run. k is the one that brings it nearest the STOP.
    const double heardFor = double(off - on) / Rate;
    double silentAt = heardFor - dips.front() + 0.625;
    while (silentAt + 0.625 < ranFor)
        silentAt += 1.25;
    qInfo("STOP %.3f s after RUN; heard %.3f s (the recording starts with the sound); %zu dips, beats at %.4f Hz; "
          "pitch %.1f Hz; silent at simulated time %.3f s",
          ranFor, heardFor, dips.size(), beats, pitch, silentAt);
    QVERIFY2(std::abs(beats / 0.8 - 1) < 0.02, qPrintable(QString::number(beats)));
    QVERIFY2(std::abs(pitch - 442.2) < 3, qPrintable(QString::number(pitch)));
    // The sound follows the drawing's clock, so it falls silent at the
    // simulated time the STOP came at, plus what was already on its way:
    // within 0.1 s. A machine that held the program from running, which a
    // dry stretch shows (the output first played out the 80 ms it held,
    // then ran dry), may have held the window from answering the STOP as
    // long: that much later is the machine's, not the sound's.
    double held = 0;
    for (const auto& [start, end] : dry)
        held = std::max(held, end - start + 0.08);
    QVERIFY2(silentAt - ranFor < 0.1 + held && silentAt - ranFor > -0.05,
             qPrintable(QString("%1 s after STOP, the program held for %2 s at most").arg(silentAt - ranFor).arg(held)));

    // On a quiet machine the output never runs dry: not a click in the run.
    if (busyPerCore == 0)
        QVERIFY2(dry.empty(), qPrintable("the output ran dry on a quiet machine: " + dryAt.join(", ")));

    // Each silence is heard as the picture's clock is where the waves
    // cancel, as far as the picture is seen: the sum's first five seconds.
    // The picture is read off the screen a few times a frame, which has an
    // error of its own on a shared machine: together the silences come
    // within 0.05 s of it, each within 0.1 s.
    QStringList heardAt;
    std::vector<double> offsets;
    for (const double dip : dips) {
        const std::optional<double> shown = pictureClockAt(looks, recordingStart + static_cast<double>(on) / Rate + dip);
        if (!shown)
            continue;
        heardAt << QString::number(*shown, 'f', 3);
        const double cancelling = 0.625 + 1.25 * std::round((*shown - 0.625) / 1.25);
        offsets.push_back(*shown - cancelling);
        QVERIFY2(std::abs(*shown - cancelling) <= 0.1,
                 qPrintable(QString("a silence heard when the picture was at %1 s, not %2 s").arg(*shown).arg(cancelling)));
    }
    qInfo("silences heard when the picture was at %s s", qPrintable(heardAt.join(", ")));
    const auto hiddenBesidePicture = std::count_if(hidden.begin(), hidden.end(), [&](double at) {
        return pictureClockAt(looks, recordingStart + static_cast<double>(on) / Rate + at).has_value();
    });
    QVERIFY2(heardAt.size() >= 1 && heardAt.size() + hiddenBesidePicture >= 3,
             qPrintable(QString("%1 silences seen beside the picture, %2 where it ran dry").arg(heardAt.size()).arg(hiddenBesidePicture)));
    std::sort(offsets.begin(), offsets.end());
    const double median = offsets[offsets.size() / 2];
    QVERIFY2(std::abs(median) <= 0.05, qPrintable(QString("the silences come %1 s from the picture's").arg(median)));

    expectCleanExit(user, 0);
}

void TestSoundEndToEnd::pauseFadesTheSoundAndContinueBringsItBack()
{
    X11Driver user;
    QProcess recorder;
    startListening(user, recorder);
    if (QTest::currentTestFailed())
        return;

    // Paused at 2.5 s, where the beats are loudest, for a second and a half.
    user.clickRun();
    QTest::qWait(2500);
    user.pressKeys("alt+k");
    QTest::qWait(1500);
    user.pressKeys("alt+k");
    QTest::qWait(1000);
    user.clickStop();
    QTest::qWait(500);
    recorder.terminate();
    QVERIFY(recorder.waitForFinished(5000));

    // The recording holds what was played: the run, a silence where it was
    // paused (a null sink's monitor gives nothing once nothing plays), and
    // the run again.
    const std::vector<std::int16_t> samples = samplesOf(recorder.readAllStandardOutput());
    const int window = Rate / 1000;
    const std::vector<double> loudness = rmsEnvelope(samples, window);
    std::size_t longestStart = 0;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < loudness.size();) {
        std::size_t j = i;
        while (j < loudness.size() && loudness[j] < 0.005)
            ++j;
        if (j - i > longest && i > 0 && j < loudness.size()) {
            longest = j - i;
            longestStart = i;
        }
        i = j + 1;
    }
    QVERIFY2(longest >= 100, qPrintable(QString("the longest silence inside the run lasted %1 ms").arg(longest)));
    // Before it the beats were loud, and they faded within a few ms.
    QVERIFY2(longestStart > 1000, qPrintable(QString::number(longestStart)));
    const double before = *std::max_element(loudness.begin() + std::ptrdiff_t(longestStart) - 60,
                                            loudness.begin() + std::ptrdiff_t(longestStart) - 10);
    qInfo("silent for %zu ms from %zu ms into the sound; loudness 10 to 60 ms before it %.3f of full scale", longest, longestStart,
          before);
    QVERIFY2(before > 0.1, qPrintable(QString::number(before)));
    // And after it the sound came back for the second that followed.
    std::size_t heardAfter = 0;
    for (std::size_t i = longestStart + longest; i < loudness.size(); ++i)
        heardAfter += loudness[i] >= 0.005;
    QVERIFY2(heardAfter > 500, qPrintable(QString::number(heardAfter)));

    expectCleanExit(user, 0);
}

void TestSoundEndToEnd::withoutASoundServerTheRunGoesOnSilently()
{
    X11Driver user;
    user.setEnvironment("PULSE_SERVER", "unix:/nonexistent/korvandel-no-server");
    QVERIFY(user.start(KORVANDEL_BINARY, {"--pace", "10", "--sound", "--run"}));
    QImage shot;
    QVERIFY2(user.waitForRunEnd(100, shot, 30000) >= 0, "the run did not end");
    // At most one line saying there is no sound.
    expectCleanExit(user, 1);
}

QTEST_MAIN(TestSoundEndToEnd)
#include "tst_e2e_sound.moc"
