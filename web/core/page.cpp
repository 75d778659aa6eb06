#include "web/core/page.h"

#include <limits>

// The six fields' texts as the lesson reads them.
Lesson::Texts textsOf(const std::vector<std::string>& texts)
{
    Lesson::Texts six;
    for (std::size_t i = 0; i < six.size() && i < texts.size(); ++i)
        six[i] = texts[i];
    return six;
}

// A field refused for a number too large, or -1.
int refusedOf(const std::optional<int>& refused)
{
    return refused ? *refused : -1;
}

// A null context becomes the empty string, which is how the page tells an untranslated text.
Said saidOf(const LessonText& text)
{
    return {text.context ? text.context : "", text.source, text.arguments};
}

// A tone of Measure as a Float32Array of its whole length, which the page
// hands to its output at once.
emscripten::val samplesOf(GraphTone tone)
{
    std::vector<float> samples(std::size_t(std::max<std::int64_t>(tone.length(), 0)));
    tone.generate(samples);
    return emscripten::val::global("Float32Array").new_(emscripten::val(emscripten::typed_memory_view(samples.size(), samples.data())));
}

// Output rates a browser may have; anything else makes no tone.
bool playableRate(int rate)
{
    return rate >= 3000 && rate <= 768000;
}

namespace {

using emscripten::val;

// The time is turned into milliseconds so that atMs is on the page's own clock, as Cue describes.
val cueOf(const SoundCue& cue)
{
    val made = val::object();
    made.set("kind", static_cast<int>(cue.kind));
    made.set("pace", cue.pace);
    made.set("omega1", cue.omega1);
    made.set("omega2", cue.omega2);
    made.set("t", cue.t);
    made.set("atMs", Runs::toMilliseconds(cue.at));
    return made;
}

} // namespace

// Gives one entry for each of Scene::Panels. Calling takeChanged() on a raster can change what the
// next call reports, so the page should draw from each result it gets.
val Page::panels()
{
    val shown = val::array();
    for (int panel = 0; panel < Scene::Panels; ++panel) {
        Raster& raster = scene().raster(panel);
        const Raster::Area area = raster.takeChanged();
        const Scene::Marker disc = scene().marker(panel);
        auto& pixels = raster.pixels();
        val one = val::object();
        one.set("left", area.left);
        one.set("top", area.top);
        one.set("width", area.width);
        one.set("height", area.height);
        val marker = val::object();
        marker.set("left", disc.left);
        marker.set("top", disc.top);
        marker.set("side", disc.side);
        one.set("disc", marker);
        // A view into the core's memory, good until the core next grows it.
        one.set("pixels", val(emscripten::typed_memory_view(pixels.size() * 4, reinterpret_cast<unsigned char*>(pixels.data()))));
        shown.call<void>("push", one);
    }
    return shown;
}

val Page::frame(double now, double budget, int holder)
{
    // The keyboard holder is set by told() before advancing. The step limit is the largest int, so
    // only the time budget bounds the work.
    const Outcome& done = told(holder).advance(Runs::fromMilliseconds(now), {std::numeric_limits<int>::max(), Runs::fromMilliseconds(budget)});
    val frame = val::object();
    double wakeAt = -1;
    // A Now wake gives 0 and an At wake gives its time in milliseconds. Any other wake leaves -1,
    // meaning no wake is needed.
    if (done.wake == Outcome::Wake::Now)
        wakeAt = 0;
    else if (done.wake == Outcome::Wake::At)
        wakeAt = Runs::toMilliseconds(done.wakeAt);
    frame.set("wakeAt", wakeAt);
    frame.set("runsEnded", done.runsEnded);
    frame.set("keyboard", done.keyboard ? std::string(keyPlaceName(*done.keyboard)) : std::string());
    val cues = val::array();
    for (const SoundCue& cue : done.cues)
        cues.call<void>("push", cueOf(cue));
    frame.set("cues", cues);
    // Copied field by field under the same names as the WaveParameters value object.
    const WaveParameters& p = lesson().waves();
    val waves = val::object();
    waves.set("Amp1", p.Amp1);
    waves.set("Freq1", p.Freq1);
    waves.set("Phase1", p.Phase1);
    waves.set("Amp2", p.Amp2);
    waves.set("Freq2", p.Freq2);
    waves.set("Phase2", p.Phase2);
    frame.set("waves", waves);
    frame.set("running", running());
    frame.set("paused", paused());
    // Taken last, after the advance has drawn this frame's steps, so the changed areas include
    // them.
    frame.set("panels", panels());
    return frame;
}
