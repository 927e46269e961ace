/*
 * Runs scripts line by line against a Driver. Each line becomes an Arguments, whose first word
 * picks a row of the Commands table; that row's function takes the remaining words and calls the
 * Driver, or the functions that look at the screen. Failures travel as exceptions, and RunLines
 * puts the file, the line number and the line in front of them. An include comes back into RunFile
 * with a greater depth, so its errors pass through one such frame for each file.
 */
#include "tools/drive/script.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "platform/device/device.h"
#include "tools/drive/arguments.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/driver.h"

namespace Drive {
namespace {

constexpr double DefaultPatience = 30;
// The first script has depth 0 and the include is refused at depth 16, so up to 16 files can be
// nested below the first.
constexpr int DeepestInclude = 16;

struct Place {
    std::filesystem::path File;
    int Depth = 0;
};

// Lives for one command only and owns nothing. Args is used up as the command reads it, so the
// order of the reads is the order of the words in the script.
struct Call {
    Driver& Game;
    Arguments& Args;
    const Place& In;
};

void RunFile(Driver& driver, const Place& place);

void Require(bool condition, const char* otherwise) {
    if (!condition) throw DriveError(otherwise);
}

Engine::Key KeyNamed(const std::string& name) {
    if (name == "back" || name == "escape") return Engine::Key::Back;
    if (name == "return") return Engine::Key::Return;
    if (name == "backspace") return Engine::Key::Backspace;
    if (name == "backquote") return Engine::Key::BackQuote;
    if (name == "backslash") return Engine::Key::Backslash;
    throw DriveError("the keys are back, return, backspace, backquote and backslash");
}

// A part of a visible text is enough, but a name must match whole: "Buy" is seen if a label reads
// "Buy now", or if a visible object is called Buy.
bool Sees(const std::string& textOrName) {
    return SeesText(textOrName) || !FindNamed(textOrName).empty();
}

void ExpectText(const Call& call) {
    const auto labels = FindNamed(call.Args.Word());
    // Only the first visible object of that name counts. If it has no Text of its own, it is
    // treated as if it were missing.
    const auto* label = labels.empty() ? nullptr : labels.front()->Get<Engine::Text>();
    if (label == nullptr) throw DriveError("no label of that name is on the screen");
    if (label->GetText() != call.Args.Rest()) throw DriveError("it reads " + label->GetText());
}

void ExpectFits() {
    std::string overflowing;
    // All the texts are gathered before anything is thrown, so one failure lists every one that
    // does not fit.
    for (const Engine::Inspection::Item& item : Engine::Inspection::VisibleTexts()) {
        if (item.Overflows) overflowing += fmt::format("\n  \"{}\"", item.Text);
    }
    if (!overflowing.empty())
        throw DriveError("too long for its place even at its least size:" + overflowing);
}

template <class Condition>
void WaitFor(const Call& call, Condition holds) {
    // The seconds come off the end before Rest takes everything that is left. "wait-for Shop 5"
    // waits up to 5 s for Shop, and "wait-for Shop" up to 30.
    const double seconds = call.Args.TrailingSeconds(DefaultPatience, 1);
    const std::string what = call.Args.Rest();
    // The condition gets the text and not an object, and looks it up afresh at each check, because
    // object pointers are good only until the next frame.
    if (!call.Game.WaitUntil([&] { return holds(what); }, seconds)) {
        throw DriveError(fmt::format("gave up after {} s", seconds));
    }
}

void Hold(const Call& call) {
    // Zero is a valid time, so -1 stands for seconds that were not given.
    const double seconds = call.Args.TrailingSeconds(-1, 1);
    Require(seconds >= 0, "the seconds are missing");
    call.Game.Hold(call.Args.Target(), seconds);
}

void Drag(const Call& call) {
    // Each point is read in a statement of its own, because C++ does not fix the order in which
    // the arguments of one call are evaluated. Inside the call to Drag, the two points could
    // change places. Wheel, Notch and ExpectApart read their first value ahead for the same
    // reason.
    const Vec2 from = call.Args.Point();
    const Vec2 to = call.Args.Point();
    const int fingers = call.Args.IsEmpty() ? 1 : Engine::Truncate(call.Args.Number());
    Require(fingers >= 1 && fingers <= 5, "a hand has one to five fingers");
    call.Game.Drag(from, to, fingers);
}

void Wheel(const Call& call) {
    const Vec2 point = call.Args.Point();
    call.Game.Wheel(point, call.Args.Number());
}

void Key(const Call& call) {
    const double seconds = call.Args.TrailingSeconds(0, 1);
    call.Game.Press(KeyNamed(call.Args.Word()), seconds);
}

void Notch(const Call& call) {
    const float top = call.Args.Number();
    call.Game.Notch(top, call.Args.Number());
}

void ExpectApart(const Call& call) {
    const std::string name = call.Args.Word();
    // The first name is a single word, while the second is the rest of the line and may hold
    // blanks. Overlap itself throws if either is not on the screen.
    const std::string overlap = Overlap(name, call.Args.Rest());
    if (!overlap.empty()) throw DriveError("they meet: " + overlap);
}

void ExpectUrl(const Call& call) {
    const std::string text = call.Args.Rest();
    const auto& urls = call.Game.Device().OpenedUrls;
    // The test for an empty list has to come first, since back() on an empty one is undefined.
    // Only the last address counts, and the text may be any part of it.
    Require(!urls.empty() && urls.back().find(text) != std::string::npos, "no such address was opened last");
}

void Restart(const Call& call) {
    call.Game.Restart(call.Args.TrailingSeconds(0, 0));
}

void CrashRestart(const Call& call) {
    // Restart would quit a run that is still going, with its hooks. Killing it first leaves
    // Restart nothing to quit.
    call.Game.Kill();
    Restart(call);
}

void Include(const Call& call) {
    Require(call.In.Depth < DeepestInclude, "the includes go round in a circle");
    // The path is taken from the folder of the including file, not from that of the first script.
    // For the standard input the place is just "stdin", which has no folder, so the path is
    // relative to the working directory.
    RunFile(call.Game, {call.In.File.parent_path() / call.Args.Rest(), call.In.Depth + 1});
}

void PlayUntil(const Call& call) {
    Autoplay(call.Game, Engine::Truncate(call.Args.Number()), [](const LevelPacing& pacing) {
        fmt::print("{}\n", pacing.ToString());
        std::fflush(stdout);
    });
}

// A row of the command table. NeedsRunningGame is false for commands that can work between runs:
// those that read the log or the device, start or end a run, or include a file.
struct Command {
    /// Begins with the command's name.
    std::string_view Usage;
    std::string_view Help;
    void (*Run)(const Call&);
    bool NeedsRunningGame = true;

    // Without a blank, find returns npos and substr gives the whole usage, so "quit" is its own
    // name, while "tap X Y|NAME" gives "tap".
    std::string_view Name() const { return Usage.substr(0, Usage.find(' ')); }
};

// The lookup, the help and the usage errors all read this one table, so a new command needs no
// more than a row here. The lambdas capture nothing, as they must to become plain function
// pointers.
constexpr auto Commands = std::to_array<Command>({
    {"wait SECONDS", "play on", [](const Call& c) { c.Game.Wait(c.Args.Seconds()); }},
    {"wait-for TEXT|NAME [SECONDS]", "until it is visible, 30 s at most",
     [](const Call& c) { WaitFor(c, Sees); }},
    {"wait-gone TEXT|NAME [SECONDS]", "until it is not",
     [](const Call& c) { WaitFor(c, std::not_fn(Sees)); }},
    {"wait-tappable NAME [SECONDS]", "until it is enabled and uncovered",
     [](const Call& c) { WaitFor(c, CanTap); }},
    {"away SECONDS", "pause, jump, resume", [](const Call& c) { c.Game.Away(c.Args.Seconds()); }},
    {"tap X Y|NAME", "fails if something else would get the tap",
     [](const Call& c) { c.Game.Tap(c.Args.Target()); }},
    {"hold X Y|NAME SECONDS", "a long tap", Hold},
    {"drag X Y X Y [FINGERS]", "from one point to another", Drag},
    {"pinch PIXELS", "two fingers apart, or together if negative",
     [](const Call& c) { c.Game.Pinch(c.Args.Number()); }},
    {"wheel X Y NOTCHES", "up is positive", Wheel},
    {"key NAME [SECONDS]", "back, return, backspace, backquote or backslash", Key},
    {"type TEXT", "as from the keyboard", [](const Call& c) { c.Game.Type(c.Args.Rest()); }},
    {"notch TOP BOTTOM", "pixels outside the safe area", Notch},
    {"autoplay LEVEL", "play by taps and drags until that level; 9 is the end", PlayUntil},
    {"play-until NAME", "play until it can be tapped",
     [](const Call& c) { PlayUntilTappable(c.Game, c.Args.Rest()); }},
    {"skip-to LEVEL", "restart on that level, without playing",
     [](const Call& c) { SkipTo(c.Game, Engine::Truncate(c.Args.Number())); }},
    {"skip-tutorials", "restart with every tutorial done", [](const Call& c) { SkipTutorials(c.Game); }},
    {"shot FILE.png", "a screenshot", [](const Call& c) { c.Game.Shot(c.Args.Rest()); }},
    {"tree", "print the visible texts and tappable objects",
     [](const Call&) {
         fmt::print("{}", Tree());
         std::fflush(stdout);
     }},
    {"expect TEXT|NAME", "it is visible",
     [](const Call& c) { Require(Sees(c.Args.Rest()), "it is not on the screen"); }},
    {"expect-not TEXT|NAME", "it is not",
     [](const Call& c) { Require(!Sees(c.Args.Rest()), "it is on the screen"); }},
    {"expect-text NAME TEXT", "that label is visible and reads exactly so", ExpectText},
    {"expect-fits", "every visible text fits its place", [](const Call&) { ExpectFits(); }},
    {"expect-apart NAME NAME", "both are visible, and no part of one lies on the other", ExpectApart},
    {"expect-log TEXT", "a line so far holds it",
     [](const Call& c) { Require(c.Game.Logged(c.Args.Rest()), "no such line was logged"); }, false},
    {"expect-no-log TEXT", "none does",
     [](const Call& c) { Require(!c.Game.Logged(c.Args.Rest()), "such a line was logged"); }, false},
    {"expect-error TEXT", "an error line so far holds it, and is excused",
     [](const Call& c) { c.Game.ExpectError(c.Args.Rest()); }, false},
    {"expect-url TEXT", "the address opened last holds it", ExpectUrl, false},
    {"no-opener", "from now on no program takes an address that is opened",
     [](const Call& c) { c.Game.Device().OpensUrls = false; }, false},
    {"quit", "run the quit hooks and end the run", [](const Call& c) { c.Game.Quit(); }, false},
    {"kill", "end the run with no hooks", [](const Call& c) { c.Game.Kill(); }, false},
    {"restart [SECONDS]", "quit, and start again that much later", Restart, false},
    {"crash-restart [SECONDS]", "kill, and start again that much later", CrashRestart, false},
    {"include FILE", "run a script that lies beside this one", Include, false},
});

void RunLine(Driver& driver, const std::string& line, const Place& place) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    // Word also takes the name off, so the command finds only its own arguments.
    const auto* command = std::ranges::find(Commands, arguments.Word(), &Command::Name);
    Require(command != Commands.end(), "there is no such command (see --help)");
    Require(driver.IsRunning() || !command->NeedsRunningGame, "the game is not running");
    command->Run({driver, arguments, place});
    // What is left over can be known only after the command has taken its words, so the command
    // has already run by now: "quit now" ends the game and then fails with the usage.
    if (!arguments.IsEmpty()) throw DriveError(fmt::format("usage: {}", command->Usage));
}

void RunLines(Driver& driver, std::istream& lines, const Place& place) {
    int number = 1;
    // Blank lines are counted too, so the number matches the line in an editor.
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            RunLine(driver, line, place);
        } catch (const std::exception& failure) {
            // Whatever the exception was, it leaves as a DriveError, the type that callers catch.
            // With includes the places add up from the outside in: "a.txt:3: include b.txt:
            // b.txt:7: tap Buy: " and then the reason.
            throw DriveError(fmt::format("{}:{}: {}: {}", place.File.string(), number, line, failure.what()));
        }
        std::fflush(stdout);
    }
}

void RunFile(Driver& driver, const Place& place) {
    // On some platforms a folder can be opened as a stream and would then pass for an empty
    // script, so it is turned away here.
    if (!std::filesystem::exists(place.File) || std::filesystem::is_directory(place.File)) {
        throw DriveError("there is no script " + place.File.string());
    }
    std::ifstream lines(place.File);
    if (!lines) throw DriveError("cannot read " + place.File.string());
    RunLines(driver, lines, place);
}

}  // namespace

void RunScript(Driver& driver, std::istream& lines, const std::filesystem::path& file) {
    RunLines(driver, lines, {file});
}

void RunScriptFile(Driver& driver, const std::filesystem::path& file) {
    RunFile(driver, {file});
}

std::string CommandHelp() {
    std::string help = "Commands:\n";
    // The usages are padded to 31 columns; a longer one would push its help text out of line.
    for (const Command& command : Commands) help += fmt::format("  {:<31}{}\n", command.Usage, command.Help);
    return help;
}

}  // namespace Drive
