/*
 * Turns one line of text into a call on the driver and the outcome into one line of JSON. Answer
 * splits off the first word, looks it up in the Commands table and passes the rest to Run, which
 * checks and carries out the command. The parsers throw BadArguments, and Run turns that and any
 * standard exception into an `error` answer, so a failed command does not end the session.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "playtest/driver.h"
#include "playtest/state.h"

namespace playtest {
namespace {

using nlohmann::json;
using Text = std::string_view;

// A week is 604800 s, or 36288000 frames at 60 a second, which still fits the int that the driver
// counts frames in.
constexpr double MaxStepSeconds = 7 * 24 * 3600;
/// Far outside the screen, yet small enough for the game's arithmetic.
constexpr float MaxCoordinate = 1e6;

/// The arguments do not fit the command.
struct BadArguments {};

// Turns a failed parse into the exception that Run reports along with what the command expects.
template <class T>
T Require(std::optional<T> argument) {
    if (!argument) throw BadArguments{};
    return *argument;
}

/// The first word, and all that follows the one blank after it.
std::pair<Text, Text> SplitFirstWord(Text text) {
    // A search that finds nothing gives `npos`; the `min` makes that the text's length, so a blank
    // text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    // Only one blank is dropped, so "type  hi" with two blanks types " hi". Without the `min`, a
    // line of a single word would make `substr` throw.
    return {text.substr(0, end), text.substr(std::min(end + 1, text.size()))};
}

// The second number is parsed from everything after the first blank, extra words included.
engine::Vec2 ParsePoint(Text text) {
    const auto [x, y] = SplitFirstWord(text);
    const engine::Vec2 point{Require(engine::ParseFloat(x)), Require(engine::ParseFloat(y))};
    // Clamping changes a point that is out of range, so the comparison fails for it. A NaN is
    // unequal to everything and is refused too.
    if (point != glm::clamp(point, -MaxCoordinate, MaxCoordinate)) throw BadArguments{};
    return point;
}

// Zero is allowed and runs no frame.
double ParseSeconds(Text text) {
    const double seconds = Require(engine::ParseDouble(text));
    if (seconds < 0 || seconds > MaxStepSeconds) throw BadArguments{};
    return seconds;
}

engine::Key ParseKey(Text text) {
    return Require(engine::KeyNamed(engine::Trim(text)));
}

// The rectangle is given as x, y, width and height. What the widget lacks is left out of the entry
// rather than written as null.
json Describe(const Widget& widget) {
    const engine::Rect& rect = widget.rect;
    json entry{
        {"name", widget.name},
        {"path", widget.path},
        {"rect",
         {ToJson(rect.min.x), ToJson(rect.min.y), ToJson(rect.size.x), ToJson(rect.size.y)}},
    };
    if (widget.text) entry["text"] = *widget.text;
    if (widget.sprite) entry["sprite"] = *widget.sprite;
    if (widget.fill) entry["fill"] = ToJson(*widget.fill);
    if (widget.pressable) entry["pressable"] = *widget.pressable;
    return entry;
}

json Describe(const std::vector<Widget>& widgets) {
    json list = json::array();
    for (const Widget& widget : widgets) list.push_back(Describe(widget));
    return {{"widgets", list}};
}

// Any level other than Info and Warning is called an error.
const char* NameOf(engine::LogLevel level) {
    if (level == engine::LogLevel::Info) return "info";
    return level == engine::LogLevel::Warning ? "warning" : "error";
}

json Describe(const Journal& journal) {
    json messages = json::array();
    for (const Message& message : journal.messages) {
        messages.push_back({{"level", NameOf(message.level)}, {"text", message.text}});
    }
    return {{"messages", messages}, {"sounds", journal.sounds}};
}

/// Either acts or asks.
struct Command {
    Text name;
    /// Empty when it takes none.
    Text arguments;
    // Each entry of the table sets exactly one of these two. Run tries `ask` first and calls `act`
    // without a check, so an entry with neither would call a null pointer.
    void (*act)(Driver&, Text) = nullptr;
    json (*ask)(Driver&) = nullptr;
};

// The entries that ask leave `arguments` empty, which makes Run refuse any words after them. A new
// command needs only an entry here to be found, but the help text in main.cpp lists the commands
// separately.
constexpr Command Commands[] = {
    {"step", "SECONDS", [](Driver& driver, Text text) { driver.Step(ParseSeconds(text)); }},
    {"down", "X Y", [](Driver& driver, Text text) { driver.Down(ParsePoint(text)); }},
    {"move", "X Y", [](Driver& driver, Text text) { driver.Move(ParsePoint(text)); }},
    {"up", "", [](Driver& driver, Text) { driver.Up(); }},
    {"key", "NAME", [](Driver& driver, Text text) { driver.Press(ParseKey(text)); }},
    {"type", "TEXT", [](Driver& driver, Text text) { driver.Type(std::string(text)); }},
    {"shot", "FILE", [](Driver& driver, Text text) { driver.Shot(engine::Trim(text)); }},
    {.name = "ui", .ask = [](Driver& driver) { return Describe(driver.Widgets()); }},
    {.name = "state", .ask = [](Driver& driver) { return driver.State(); }},
    {.name = "log", .ask = [](Driver& driver) { return Describe(driver.TakeJournal()); }},
};

json Error(std::string message) {
    return {{"error", std::move(message)}};
}

json Run(const Command& command, Driver& driver, Text arguments) {
    try {
        // A command without arguments tolerates trailing blanks, while one with arguments needs at
        // least one character. That character may be a blank: "type" and two blanks types one.
        if (command.arguments.empty() ? !engine::Trim(arguments).empty() : arguments.empty()) {
            throw BadArguments{};
        }
        if (command.ask) return command.ask(driver);
        // The entries parse their text before they call the driver, so bad arguments are refused
        // before the game moves.
        command.act(driver, arguments);
        return json::object();
    } catch (const BadArguments&) {
        const Text expected = command.arguments.empty() ? "nothing" : command.arguments;
        return Error(fmt::format("{} takes {}, not \"{}\"", command.name, expected, arguments));
    } catch (const std::exception& error) {
        return Error(error.what());
    }
}

}  // namespace

std::string Answer(Driver& driver, Text line) {
    // `getline` leaves the carriage return of a Windows line end in place, and it would become
    // part of the last argument.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto [name, arguments] = SplitFirstWord(line);
    const Command* const command = std::ranges::find(Commands, name, &Command::name);
    const json answer = command == std::end(Commands)
                            ? Error(fmt::format("There is no command \"{}\"", name))
                            : Run(*command, driver, arguments);
    // An indent of -1 keeps the answer on one line. Text that is not valid UTF-8 gets replacement
    // characters; by default `dump` would throw, and this call is outside the `try` in Run.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace playtest
