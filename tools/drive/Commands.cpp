/*
 * Turns a line of text into calls on the Driver, and their outcome into one line of JSON.
 * RunCommand wraps the line in Arguments, and Run looks its first word up in the table and calls
 * that entry's function, which takes its own arguments and adds fields to the answer. A standard
 * exception on the way becomes an answer whose "ok" is false, so the caller can go on with the
 * next line.
 */
#include "drive/Commands.h"

#include <nlohmann/json.hpp>

#include "core/G.h"
#include "core/loading/Loader.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Progress.h"
#include "drive/player/KeenPlayer.h"
#include "engine/math/Random.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Scenes.h"

namespace {
using Json = nlohmann::ordered_json;

// What a command's function works with. It reads `in` and adds what it has to say to `out`.
struct Call {
    // References, so that a Call passed by value still uses up the caller's arguments and fills
    // the caller's answer.
    Driver& driver;
    Arguments& in;
    Json& out;
};

// A plain function pointer holds the function, so a lambda in the table cannot capture anything.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (*run)(Call call);
};

// An array of left, top, width and height in whole pixels, such as [10, 20, 100, 40].
Json ToJson(const Rect& rect) {
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
}

void UntilCommand(Call call) {
    // Read in a statement of its own: C++ does not fix the order in which a call's arguments are
    // evaluated, and the words must be taken from left to right.
    const std::string window = call.in.Word();
    call.driver.WaitForWindow(window, call.in.Seconds());
}

void TapCommand(Call call) {
    // A number in front means a point, and the answer then has no "reached". Otherwise the whole
    // rest is the path, so names may contain spaces.
    if (call.in.NextIsNumber()) return call.driver.Tap(call.in.Point());
    call.out["reached"] = call.driver.TapOver(call.in.Rest());
}

void LookCommand(Call call) {
    const Look look = call.driver.LookAround();
    Json texts = Json::array(), targets = Json::array();
    for (const Look::Text& text : look.texts)
        texts.push_back({{"path", text.path}, {"text", text.text}, {"rect", ToJson(text.rect)}});
    for (const Look::Target& target : look.targets)
        targets.push_back({{"path", target.path}, {"rect", ToJson(target.rect)}, {"enabled", target.enabled}});
    call.out.update({{"windows", look.windows}, {"texts", texts}, {"targets", targets}});
}

void StateCommand(Call call) {
    call.driver.Start();
    // Waits only if there is a G or a Loader, so the state can be reported in a scene that has
    // neither.
    if (G::Instance() || Loader::Instance()) call.driver.WaitForLevel();
    DescribeProgress(call.out);
    call.out["timeScale"] = Time::Scale();
    call.out["objects"] = Scenes::ObjectCount();
    call.out["errors"] = call.driver.Errors();
}

void GiveCommand(Call call) {
    const std::string item = call.in.Word();
    // Converting a negative or too large double straight to uint64_t would be undefined.
    call.driver.Give(item, Saturate<uint64_t>(call.in.Number()));
}

// The player belongs to the driver, so milestones from earlier plays are listed again, in whole
// seconds.
void PlayCommand(Call call) {
    KeenPlayer& player = call.driver.Player();
    player.Play(call.in.Seconds());
    call.out["milestones"] = Json::object();
    for (const Milestone& milestone : player.Milestones())
        call.out["milestones"][milestone.name] = RoundToInt(milestone.second);
}

void MonkeyCommand(Call call) {
    // Started here because the random number below is drawn before PlayLikeAMonkey is entered.
    call.driver.Start();
    PlayLikeAMonkey(call.driver, call.in.Seconds(), Random::State().Next());
}

void ShotCommand(Call call) {
    const RenderStats stats = call.driver.Shot(call.in.Rest());
    call.out.update({{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}});
}

void PreviewCommand(Call call) {
    const std::string resource = call.in.Word();
    call.out["triangles"] = call.driver.Preview(resource, call.in.Rest());
}

// CommandHelp lists the entries in this order. Each function must take all the arguments it names,
// or Run reports the remainder as an error.
constexpr Command COMMANDS[] = {
    {"wait", "S", "runs S seconds of frames", [](Call call) { call.driver.Wait(call.in.Seconds()); }},
    {"until", "WINDOW S", "runs until the window is visible; fails after S seconds", UntilCommand},
    {"tap", "X Y | PATH", "presses and releases there", TapCommand},
    {"down", "X Y", "presses and holds", [](Call call) { call.driver.Down(call.in.Point()); }},
    {"move", "X Y", "drags", [](Call call) { call.driver.Move(call.in.Point()); }},
    {"up", "", "releases", [](Call call) { call.driver.Up(); }},
    {"type", "TEXT", "types into the field being edited", [](Call call) { call.driver.Type(call.in.Rest()); }},
    {"look", "", "lists the visible windows, the texts and all that can be pressed", LookCommand},
    {"state", "", "reports the state of the game", StateCommand},
    {"give", "ITEM N", "adds a consumable (COIN, CHIP, ...) or a unique item (BANK, LAB, ...)", GiveCommand},
    {"play", "S", "plays S seconds as a keen player, and reports the milestones", PlayCommand},
    {"monkey", "S", "S seconds of random taps, holds, drags and spells away", MonkeyCommand},
    {"windows", "", "lists every type of window", [](Call call) { call.out["windows"] = call.driver.WindowNames(); }},
    {"open", "WINDOW", "shows a window, with sample arguments", [](Call call) { call.driver.Open(call.in.Word()); }},
    {"shot", "FILE", "draws this frame to a PNG", ShotCommand},
    {"preview", "TEMPLATE FILE", "draws one template or model alone to a PNG", PreviewCommand},
    {"away", "S", "minimises for S seconds", [](Call call) { call.driver.Away(call.in.Seconds()); }},
    {"restart", "S", "quits and starts again S seconds later",
     [](Call call) { call.driver.Restart(call.in.Seconds()); }},
};

void Run(Call call) {
    const std::string name = call.in.Word();
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS)) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
    command->run(call);
    // Checked after the command has run: "wait 1 2" runs its second of frames and then fails over
    // the "2".
    if (!call.in.IsEmpty()) throw std::invalid_argument(fmt::format("\"{}\" was left over", call.in.Rest()));
}
}  // namespace

Answer RunCommand(Driver& driver, std::string_view line) {
    Arguments in(line);
    Json out{{"ok", true}};
    try {
        Run({driver, in, out});
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields added before the failure are dropped.
        out = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the JSON on one line. Invalid UTF-8 is replaced because dump would
    // otherwise throw, and this line is outside the try.
    return {out["ok"], out.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

std::string CommandHelp() {
    std::string help = "Commands:\n";
    // Pads the name and its arguments to 28 columns, so that the help texts line up.
    for (const Command& command : COMMANDS)
        help += fmt::format("  {:28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    return help;
}
