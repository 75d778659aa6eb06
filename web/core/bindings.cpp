// The page's view of the core: plain functions and value structs, texts and
// numbers in, points, texts and samples out. The canvases read the panels'
// rasters through memory views, without a copy.
#include "lesson/graphtone.h"
#include "lesson/lesson.h"
#include "lesson/measure.h"
#include "lesson/menu.h"
#include "lesson/readouts.h"
#include "lesson/scene.h"
#include "lesson/session.h"
#include "lesson/text.h"
#include "lesson/windowwords.h"
#include "sim/examples.h"
#include "sim/pace.h"
#include "sim/runs.h"
#include "sim/sound.h"
#include "sim/waves.h"
#include "web/core/page.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>

using namespace emscripten;

namespace {

// Each text is copied by iterator into a std::string vector, so the registered Texts vector can
// carry an example's texts to the page whatever container the example keeps them in.
struct ExampleTexts {
    std::string name;
    std::vector<std::string> texts;
    std::string lookFor;
};

// Gives one entry for each example, in the order examples() yields them.
std::vector<ExampleTexts> exampleList()
{
    std::vector<ExampleTexts> list;
    for (const Example& e : examples())
        list.push_back({e.name, std::vector<std::string>(e.texts.begin(), e.texts.end()), e.lookFor});
    return list;
}

struct PaceRead {
    bool ok = false;
    double pace = 0;
};

// A text that does not parse gives ok false and pace 0. The page must test ok, since the pace
// alone cannot show a failure.
PaceRead readPace(const std::string& text)
{
    const auto pace = parsePace(text);
    return {pace.has_value(), pace.value_or(0)};
}

struct WaveRead {
    bool ok = false;
    std::vector<std::string> texts;
};

// Failure returns the default value: ok false and no texts.
WaveRead readWave(const std::string& text)
{
    const auto split = splitWaveTexts(text);
    if (!split)
        return {};
    return {true, std::vector<std::string>(split->begin(), split->end())};
}

// A ?measure=A,B read: the times, or why not.
struct MeasureRead {
    bool ok = false;
    double a = 0;
    double b = 0;
    Said reason;
};

// Reads the text under the key "measure". On failure the reason is turned into a Said for the page
// to look up. On success the reason is left empty.
MeasureRead readMeasure(const std::string& text)
{
    const MeasureAtRead read = readMeasureAt("measure", text);
    if (!read.at)
        return {false, 0, 0, saidOf(read.reason)};
    return {true, read.at->a, read.at->b, {}};
}


// A whole run as fast as possible into small panels, thrown away. A browser
// first runs new code unoptimised and optimises what it sees run often, so
// a page that does this while idle after its first paint runs the class's
// first RUN as fast as its later ones.
void warmUp()
{
    Session session;
    // Every panel is resized to 64 by 64 with pen 1 and a 156 by 156 design size, so the run draws
    // very little.
    for (int panel = 0; panel < Scene::Panels; ++panel)
        session.scene().resize(panel, 64, 64, 1, 156, 156);
    session.loaded();
    Lesson::Texts texts;
    // Uses the same default texts the page offers, so the warm-up runs a real lesson.
    std::copy(DefaultTexts.begin(), DefaultTexts.end(), texts.begin());
    session.chooseEnvelope(true);
    session.run(texts, {});
    // Loops until the lesson stops running. Each call gets 1000 as its first limit and a default
    // second one, whereas frame() passes the largest int with a time budget.
    while (session.lesson().running())
        session.advance({}, {1000, {}});
    // The CSV is made and thrown away, so the record's export code runs too.
    session.lesson().csv();
}

// An item of the lesson's menu as the page shows it: the menu flattened,
// a submenu's items following it one level deeper. Kinds and deeds are
// the lesson's enumerations, in their order.
struct PageMenuItem {
    int kind = 0;
    int does = 0;
    int level = 0;
    Said text;
    Said tooltip;
    bool enabled = true;
    bool checked = false;
    std::string key;
    double pace = 0;
    int example = -1;
    std::string language;
};

// Walks depth first, each item before its own items. Skipping a desktopOnly item also skips its
// whole submenu, because the recursion comes after the continue. For example, [File[Open, Quit],
// Help] gives File 0, Open 1, Quit 1, Help 0.
void flatten(const std::vector<MenuItem>& items, int level, std::vector<PageMenuItem>& out)
{
    for (const MenuItem& item : items) {
        if (item.desktopOnly)
            continue;
        // The page's own text is used when it has a context; otherwise the window's text is used.
        const LessonText& text = item.pageText.context ? item.pageText : item.text;
        out.push_back({static_cast<int>(item.kind), static_cast<int>(item.does), level, saidOf(text), saidOf(item.tooltip),
                       item.enabled, item.checked, item.pageKey, item.pace, item.example, item.language});
        flatten(item.items, level + 1, out);
    }
}

std::vector<PageMenuItem> pageMenu(const MenuState& state)
{
    std::vector<PageMenuItem> items;
    // Top-level items start at level 0.
    flatten(lessonMenu(state), 0, items);
    return items;
}

// The menu of a page's session: a method of Page to the page.
std::vector<PageMenuItem> pageMenuOf(const Page& page, const std::string& noOutput, const std::string& language)
{
    // Embind treats a free function whose first parameter is the class as a method, so the page
    // calls page.menu(noOutput, language).
    return pageMenu(page.menuState(noOutput, language));
}

// A control's words: shown on it, or its name to a screen reader.
struct PageWords {
    std::string control;
    bool name = false;
    Said text;
};

std::vector<PageWords> pageWindowWords()
{
    std::vector<PageWords> words;
    // name is true only when the words are the control's name for a screen reader; otherwise they
    // are shown on the control.
    for (const ControlWords& w : windowWords())
        words.push_back({std::string(w.control), w.as == ControlWords::As::Name, saidOf(w.text)});
    return words;
}

// The headings above the fields, and where the second starts.
struct PageHeadings {
    Said first;
    Said second;
    int leadBlanks = 0;
    std::string secondAt;
};

PageHeadings pageHeadings()
{
    const Headings h = headings();
    // LeadBlanks is a constant of Headings and is copied into every result.
    return {saidOf(h.first), saidOf(h.second), Headings::LeadBlanks, h.secondAt};
}

} // namespace

// Value objects cross as plain objects, copied each way. Registered vectors reach the page as
// bound objects read with size() and get(), not as arrays.
EMSCRIPTEN_BINDINGS(korvandel)
{
    register_vector<std::string>("Texts");
    register_vector<ExampleTexts>("ExampleList");

    value_object<ExampleTexts>("Example")
        .field("name", &ExampleTexts::name)
        .field("texts", &ExampleTexts::texts)
        .field("lookFor", &ExampleTexts::lookFor);
    value_object<PaceRead>("PaceRead").field("ok", &PaceRead::ok).field("pace", &PaceRead::pace);
    value_object<WaveRead>("WaveRead").field("ok", &WaveRead::ok).field("texts", &WaveRead::texts);
    // Done is copied out whole after each command: refused is -1 when no field is refused,
    // keyboard is empty when it stays put, and measure is MeasureDoes's number.
    value_object<Done>("Done").field("refused", &Done::refused).field("keyboard", &Done::keyboard).field("measure", &Done::measure);
    value_object<Cue>("Cue")
        .field("kind", &Cue::kind)
        .field("pace", &Cue::pace)
        .field("omega1", &Cue::omega1)
        .field("omega2", &Cue::omega2)
        .field("t", &Cue::t)
        .field("atMs", &Cue::atMs);
    value_object<DevicePoint>("DevicePoint").field("x", &DevicePoint::x).field("y", &DevicePoint::y);
    value_object<Said>("Said").field("context", &Said::context).field("source", &Said::source).field("arguments", &Said::arguments);
    register_vector<Said>("SaidList");
    value_object<Ink>("Ink").field("red", &Ink::red).field("green", &Ink::green).field("blue", &Ink::blue);
    value_object<Cursors>("Cursors").field("a", &Cursors::a).field("b", &Cursors::b).field("activeB", &Cursors::activeB);
    value_object<MeasureRead>("MeasureRead")
        .field("ok", &MeasureRead::ok)
        .field("a", &MeasureRead::a)
        .field("b", &MeasureRead::b)
        .field("reason", &MeasureRead::reason);
    value_object<PageMenuItem>("MenuItem")
        .field("kind", &PageMenuItem::kind)
        .field("does", &PageMenuItem::does)
        .field("level", &PageMenuItem::level)
        .field("text", &PageMenuItem::text)
        .field("tooltip", &PageMenuItem::tooltip)
        .field("enabled", &PageMenuItem::enabled)
        .field("checked", &PageMenuItem::checked)
        .field("key", &PageMenuItem::key)
        .field("pace", &PageMenuItem::pace)
        .field("example", &PageMenuItem::example)
        .field("language", &PageMenuItem::language);
    register_vector<PageMenuItem>("MenuItems");
    value_object<PageWords>("ControlWords").field("control", &PageWords::control).field("name", &PageWords::name).field("text", &PageWords::text);
    register_vector<PageWords>("WindowWords");
    value_object<PageHeadings>("Headings")
        .field("first", &PageHeadings::first)
        .field("second", &PageHeadings::second)
        .field("leadBlanks", &PageHeadings::leadBlanks)
        .field("secondAt", &PageHeadings::secondAt);
    function("windowWords", &pageWindowWords);
    function("headings", &pageHeadings);
    // The unary plus turns a capture-free lambda into a plain function pointer, which function()
    // needs.
    function("secondLabelCaption", +[] { return saidOf(secondLabelCaption()); });
    value_object<WaveParameters>("WaveParameters")
        .field("Amp1", &WaveParameters::Amp1)
        .field("Freq1", &WaveParameters::Freq1)
        .field("Phase1", &WaveParameters::Phase1)
        .field("Amp2", &WaveParameters::Amp2)
        .field("Freq2", &WaveParameters::Freq2)
        .field("Phase2", &WaveParameters::Phase2);

    function("examples", &exampleList);
    // The page passes a JavaScript array of strings, converted element by element.
    function("fillIn", +[](const std::string& text, const val& arguments) {
        return fillIn(text, vecFromJSArray<std::string>(arguments));
    });
    function("readPace", &readPace);
    function("readWave", &readWave);
    function("paceText", +[](double pace) { return paceText(pace); });
    // Copied into a vector so the registered Texts type can carry it.
    function("defaultTexts", +[] { return std::vector<std::string>(DefaultTexts.begin(), DefaultTexts.end()); });
    function("sampleRate", +[] { return BeatSound::SampleRate; });
    function("warmUp", &warmUp);
    function("readMeasure", &readMeasure);
    function("measureCannotPlay", +[](const std::string& why) { return saidOf(Measure::cannotPlay(why)); });
    function("cursorInk", +[] { return CursorInk; });

    // A Page made from JavaScript lives in the core's memory until the page deletes its handle, as
    // with any embind class.
    class_<Page>("Page")
        .constructor<>()
        .function("run", &Page::run)
        .function("stop", &Page::stop)
        .function("reset", &Page::reset)
        .function("quit", &Page::quit)
        .function("ended", &Page::ended)
        .function("pauseOrContinue", &Page::pauseOrContinue)
        .function("stepForward", &Page::stepForward)
        .function("setPace", &Page::setPace)
        .function("chooseSound", &Page::chooseSound)
        .function("outputPlays", &Page::outputPlays)
        .function("menu", &pageMenuOf)
        .function("pace", &Page::pace)
        .function("setEnvelope", &Page::setEnvelope)
        .function("loaded", &Page::loaded)
        .function("frame", &Page::frame)
        .function("panels", &Page::panels)
        .function("running", &Page::running)
        .function("paused", &Page::paused)
        .function("period", &Page::period)
        .function("hasRecord", &Page::hasRecord)
        .function("csv", &Page::csv)
        .function("resizePanel", &Page::resizePanel)
        .function("secondLabel", &Page::secondLabel)
        .function("readingAt", &Page::readingAt)
        .function("periodDescribed", &Page::periodDescribed)
        .function("waves", &Page::waves)
        .function("measureOn", &Page::measureOn)
        .function("turnMeasureOn", &Page::turnMeasureOn)
        .function("turnMeasureOnAt", &Page::turnMeasureOnAt)
        .function("turnMeasureOff", &Page::turnMeasureOff)
        .function("measureKey", &Page::measureKey)
        .function("measurePress", &Page::measurePress)
        .function("measureDrag", &Page::measureDrag)
        .function("cursors", &Page::cursors)
        .function("measureLine", &Page::measureLine)
        .function("measureHearing", &Page::measureHearing)
        .function("measureTick", &Page::measureTick)
        .function("tabRing", &Page::tabRing);
}
