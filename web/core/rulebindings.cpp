// The rules of the lesson that the page calls rather than deciding them
// itself: the lines about remembered choices and quoted values, and the
// heard run's sound made from where its clock will be when it is heard.
// Beside the page's other bindings, in a block of its own.
#include "lesson/remembered.h"
#include "lesson/text.h"
#include "sim/runs.h"
#include "sim/sound.h"
#include "sim/waves.h"
#include "web/core/page.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace emscripten;

namespace {

// The sound of the heard run, made by the core a buffer at a time, each from
// where the run's clock will be when the buffer is heard.
class HeardSound {
public:
    HeardSound(double pace, double omega1, double omega2) : sound_(pace, omega1, omega2) {}

    // The run's clock as a cue to play or follow it gives it: at t at the
    // page's time atMs, going on at pace.
    void follow(const Cue& cue) { clock_ = {SoundCue::Kind::Follow, cue.pace, cue.omega1, cue.omega2, cue.t, Runs::fromMilliseconds(cue.atMs)}; }

    // The next count samples in -1 ... 1, with the page's current waves, the
    // first heard at the page's time heardAtMs.
    emscripten::val generate(const WaveParameters& waves, int count, double heardAtMs)
    {
        // The picture will be where the clock is then: the sound follows it
        // there if it drifted too far.
        sound_.keepInStep(clock_.timeAt(Runs::fromMilliseconds(heardAtMs)), clock_.pace);
        buffer_.resize(std::size_t(std::max(count, 0)));
        sound_.generate(waves, buffer_);
        out_.resize(buffer_.size());
        std::transform(buffer_.begin(), buffer_.end(), out_.begin(), [](std::int16_t s) { return s / 32768.0f; });
        // A copy in a Float32Array of its own: one call, not one a sample.
        return emscripten::val::global("Float32Array").new_(emscripten::val(emscripten::typed_memory_view(out_.size(), out_.data())));
    }

private:
    BeatSound sound_;
    SoundCue clock_;
    std::vector<std::int16_t> buffer_;
    std::vector<float> out_;
};

Said rememberedValueWrongSaid(int choice, const std::string& value)
{
    if (choice < 0 || choice > static_cast<int>(RememberedChoice::Zoom))
        return {};
    return saidOf(rememberedValueWrong(static_cast<RememberedChoice>(choice), value));
}

} // namespace

EMSCRIPTEN_BINDINGS(korvandel_rules)
{
    function("rememberedValueWrong", &rememberedValueWrongSaid);
    function("usingTheDefault", +[](const std::string& wrong, const std::string& where) { return saidOf(usingTheDefault(wrong, where)); });
    function("quotedMarked", +[](const std::string& value) { return quotedMarked(value); });

    class_<HeardSound>("HeardSound")
        .constructor<double, double, double>()
        .function("follow", &HeardSound::follow)
        .function("generate", &HeardSound::generate);
}
