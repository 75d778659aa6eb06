// Prints the core's enums and constants that cross to the page as
// TypeScript, with the core's own values, so the page copies none of them by
// hand. Each enum's names are listed once here, beside the compiler that
// checks they are all there.
#include "lesson/measure.h"
#include "lesson/keyboard.h"
#include "lesson/menu.h"
#include "lesson/remembered.h"
#include "lesson/windowwords.h"
#include "sim/runs.h"
#include "sim/sound.h"

#include <cstdio>
#include <iterator>

namespace {

// Ties an enumerator to the name it gets in the printed TypeScript enum.
template<typename E>
struct Named {
    E value;
    const char* name;
};

// Prints the entries in array order, each with its own value cast to int rather than its position:
// an entry whose enumerator converts to 3 prints as "  Name = 3,". The trailing blank line keeps
// one enum apart from the next.
template<typename E, std::size_t N>
void print(const char* name, const Named<E> (&values)[N])
{
    std::printf("export enum %s {\n", name);
    for (const Named<E>& v : values)
        std::printf("  %s = %d,\n", v.name, static_cast<int>(v.value));
    std::printf("}\n\n");
}

using Kind = MenuItem::Kind;
constexpr Named<Kind> MenuKinds[] {
    {Kind::Command, "Command"}, {Kind::Check, "Check"}, {Kind::Radio, "Radio"}, {Kind::Separator, "Separator"}, {Kind::Submenu, "Submenu"},
};
// The count must equal the last enumerator plus one, so enumerators counted from zero without gaps
// are all listed. It checks the count only, so each entry must name a different enumerator, and a
// new enumerator after Submenu passes unless this line names the new last one.
static_assert(std::size(MenuKinds) == std::size_t(Kind::Submenu) + 1);

using Does = MenuItem::Does;
constexpr Named<Does> Deeds[] {
    {Does::Nothing, "Nothing"},
    {Does::Run, "Run"},
    {Does::Stop, "Stop"},
    {Does::Reset, "Reset"},
    {Does::PauseOrContinue, "PauseOrContinue"},
    {Does::StepForward, "StepForward"},
    {Does::ChoosePace, "ChoosePace"},
    {Does::ToggleSound, "ToggleSound"},
    {Does::ToggleEnvelope, "ToggleEnvelope"},
    {Does::ShowExample, "ShowExample"},
    {Does::ChooseLanguage, "ChooseLanguage"},
    {Does::ToggleFillScreen, "ToggleFillScreen"},
    {Does::SavePicture, "SavePicture"},
    {Does::SaveData, "SaveData"},
    {Does::Quit, "Quit"},
    {Does::ToggleMeasure, "ToggleMeasure"},
};
// Same check as for MenuKinds; ToggleMeasure must stay the last of Does for it to cover the whole
// enum.
static_assert(std::size(Deeds) == std::size_t(Does::ToggleMeasure) + 1);

constexpr Named<MeasureKey> MeasureKeys[] {
    {MeasureKey::Left, "Left"},         {MeasureKey::Right, "Right"},   {MeasureKey::ShiftLeft, "ShiftLeft"},
    {MeasureKey::ShiftRight, "ShiftRight"}, {MeasureKey::PageDown, "PageDown"}, {MeasureKey::PageUp, "PageUp"},
    {MeasureKey::Home, "Home"},         {MeasureKey::End, "End"},       {MeasureKey::Space, "Space"},
    {MeasureKey::H, "H"},               {MeasureKey::Escape, "Escape"},
};
static_assert(std::size(MeasureKeys) == std::size_t(MeasureKey::Escape) + 1);

constexpr Named<MeasureDoes> MeasureDeeds[] {
    {MeasureDoes::Nothing, "Nothing"}, {MeasureDoes::Moved, "Moved"},     {MeasureDoes::Switched, "Switched"},
    {MeasureDoes::Play, "Play"},       {MeasureDoes::StopRun, "StopRun"}, {MeasureDoes::Leave, "Leave"},
};
static_assert(std::size(MeasureDeeds) == std::size_t(MeasureDoes::Leave) + 1);

using Cue = SoundCue::Kind;
constexpr Named<Cue> CueKinds[] {{Cue::None, "None"}, {Cue::Play, "Play"}, {Cue::Follow, "Follow"}, {Cue::Stop, "Stop"}};
static_assert(std::size(CueKinds) == std::size_t(Cue::Stop) + 1);

constexpr Named<RememberedChoice> RememberedChoices[] {
    {RememberedChoice::Pace, "Pace"}, {RememberedChoice::Language, "Language"}, {RememberedChoice::Zoom, "Zoom"}};
static_assert(std::size(RememberedChoices) == std::size_t(RememberedChoice::Zoom) + 1);

// Texts the page is given as they stand: plain ASCII, no quote to escape.
void printTexts(const char* name, const auto& texts)
{
    // Writes one array on one line: apart is empty before the first text and ", " after it, so the
    // texts "a" and "b" print as ['a', 'b']. Each text goes between the quotes as it is.
    std::printf("export const %s: readonly string[] = [", name);
    const char* apart = "";
    // Each element of texts must convert to const char*.
    for (const char* text : texts) {
        std::printf("%s'%s'", apart, text);
        apart = ", ";
    }
    std::printf("];\n");
}

} // namespace

constexpr Named<KeyPlace> KeyPlaces[] {
    {KeyPlace::Nowhere, "Nowhere"},   {KeyPlace::Text1, "Text1"},       {KeyPlace::Text2, "Text2"},       {KeyPlace::Text3, "Text3"},
    {KeyPlace::Text4, "Text4"},       {KeyPlace::Text5, "Text5"},       {KeyPlace::Text6, "Text6"},       {KeyPlace::Command1, "Command1"},
    {KeyPlace::Command2, "Command2"}, {KeyPlace::Command3, "Command3"}, {KeyPlace::Command4, "Command4"}, {KeyPlace::Picture6, "Picture6"},
};
// Picture6 must stay the last KeyPlace for this check to cover the whole enum.
static_assert(std::size(KeyPlaces) == std::size_t(KeyPlace::Picture6) + 1);

// Writes the whole module to standard output, the enums first and then the constants, in this
// order.
int main()
{
    std::printf("// The core's enums and constants, printed by web/tools/enums.cpp when the page is built.\n\n");
    print("MenuKind", MenuKinds);
    print("Does", Deeds);
    print("MeasureKey", MeasureKeys);
    print("MeasureDoes", MeasureDeeds);
    print("CueKind", CueKinds);
    print("KeyPlace", KeyPlaces);
    print("RememberedChoice", RememberedChoices);
    // %.*s takes the length from size(), so PartsApart is printed in full and needs no terminating
    // zero.
    std::printf("export const PartsApart = '%.*s';\n", int(PartsApart.size()), PartsApart.data());
    printTexts("MenuKeys", MenuKeys);
    // %d needs OutputStartWaitMs to be an int after the usual promotions.
    std::printf("export const OutputStartWaitMs = %d;\n", OutputStartWaitMs);
}
