#include "web/core/page.h"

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
