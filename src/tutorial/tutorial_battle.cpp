/*
 * Reads a tutorial from JSON and refuses what it does not recognise. `EachMember` walks an object,
 * checks each name against a list and hands the value to a lambda, which picks the field and,
 * through it, the `Read` overload. The place of each value is built up on the way down, as in "the
 * tutorial.listTutorialBattleData[2].type". A failure is thrown as a `Fault` carrying that place,
 * and `ParseTutorialBattle` turns it into a `ResourceError` with the source's name.
 */
#include "tutorial/tutorial_battle.h"

#include <nlohmann/json.hpp>

#include "engine/storage/resources.h"

namespace game {
namespace {

using Json = nlohmann::json;

/// What went wrong where; the reader adds the source's name.
struct Fault {
    // Not derived from `std::exception`, so a new entry point that uses these readers has to catch
    // it by name.
    std::string what;
};

// The message joins place and wish: "the tutorial.tutorialType should be a name".
void Require(bool holds, std::string_view where, std::string_view wanted) {
    if (!holds) throw Fault{fmt::format("{} should be {}", where, wanted)};
}

/// Calls `read(name, value)` for each member, and refuses members that are not in `known`.
template <class Read>
void EachMember(const Json& object, std::string_view where,
                std::initializer_list<std::string_view> known, Read read) {
    // Must precede the loop, because `items()` also walks an array, with the indices as names.
    Require(object.is_object(), where, "an object");
    for (const auto& [name, value] : object.items()) {
        const std::string at = fmt::format("{}.{}", where, name);
        if (std::ranges::find(known, name) == known.end()) {
            throw Fault{fmt::format("{} is not a member that a tutorial has", at)};
        }
        read(name, value, at);
    }
}

void Read(const Json& value, std::string_view where, std::string& field) {
    Require(value.is_string(), where, "a text");
    field = value.get<std::string>();
}

void Read(const Json& value, std::string_view where, bool& field) {
    Require(value.is_boolean(), where, "true or false");
    field = value.get<bool>();
}

template <NamedEnum Enum>
void Read(const Json& value, std::string_view where, Enum& field) {
    Require(value.is_string(), where, "a name");
    const std::optional<Enum> member = ParseMember<Enum>(value.get<std::string>());
    std::string names;
    // The `Enum{}` argument only selects the overload of `MemberNames`; its value is not used. For
    // `TutorialType` the message ends in: one of "Battle", "LevelUpTurret".
    for (const std::string_view name : MemberNames(Enum{})) {
        names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", name);
    }
    // Has to come before the dereference below, as an unknown name leaves `member` empty.
    Require(member.has_value(), where, "one of " + names);
    field = *member;
}

/// Reads each element of a JSON list with `readOne(element, where)`.
template <class Item, class ReadOne>
void ReadList(const Json& value, std::string_view where, std::vector<Item>& items,
              ReadOne readOne) {
    Require(value.is_array(), where, "a list");
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Appends to what `items` already holds. The index in the place counts from 0, so the
        // third step is reported as [2].
        items.push_back(readOne(value[i], fmt::format("{}[{}]", where, i)));
    }
}

ConversationData ReadLine(const Json& object, std::string_view where) {
    ConversationData line;
    EachMember(object, where, {"text", "isTop"},
               [&](const std::string& name, const Json& value, const std::string& at) {
                   if (name == "text") Read(value, at, line.text);
                   if (name == "isTop") Read(value, at, line.isTop);
               });
    return line;
}

TutorialBattleData ReadStep(const Json& object, std::string_view where) {
    TutorialBattleData step;
    // A new field needs a line here and its name in the list below. Without the name the member is
    // refused; without the line it is accepted and ignored.
    const auto read = [&](const std::string& name, const Json& value, const std::string& at) {
        if (name == "textConversation") ReadList(value, at, step.textConversation, ReadLine);
        if (name == "btnForceClick") Read(value, at, step.btnForceClick);
        if (name == "btnForceClickTo") Read(value, at, step.btnForceClickTo);
        if (name == "type") Read(value, at, step.type);
        if (name == "isShowHand") Read(value, at, step.isShowHand);
        if (name == "isForceClick") Read(value, at, step.isForceClick);
        if (name == "FunctionCheck") Read(value, at, step.FunctionCheck);
        if (name == "SpotlightObjectName") Read(value, at, step.SpotlightObjectName);
        if (name == "skipIfMissing") Read(value, at, step.skipIfMissing);
    };
    EachMember(object, where,
               {"textConversation", "btnForceClick", "btnForceClickTo", "type", "isShowHand",
                "isForceClick", "FunctionCheck", "SpotlightObjectName", "skipIfMissing"},
               read);
    return step;
}

}  // namespace

TutorialBattle ParseTutorialBattle(std::string_view text, std::string_view sourceName) {
    try {
        const Json root = Json::parse(text);
        TutorialBattle tutorial;
        const auto read = [&](const std::string& name, const Json& value, const std::string& at) {
            if (name == "tutorialType") Read(value, at, tutorial.tutorialType);
            if (name == "listTutorialBattleData")
                ReadList(value, at, tutorial.listTutorialBattleData, ReadStep);
        };
        // A root that is not an object fails here too, as "the tutorial should be an object".
        EachMember(root, "the tutorial", {"tutorialType", "listTutorialBattleData"}, read);
        return tutorial;
    } catch (const Json::exception& error) {
        // Malformed JSON ends here, while valid JSON of the wrong shape arrives as a `Fault`.
        // Callers see one error type for both.
        throw engine::ResourceError(fmt::format("{}: {}", sourceName, error.what()));
    } catch (const Fault& fault) {
        throw engine::ResourceError(fmt::format("{}: {}", sourceName, fault.what));
    }
}

TutorialBattle LoadTutorialBattle(std::string_view path) {
    // The resource is fetched outside the parser's handlers, so an error in finding it reaches the
    // caller as it was thrown.
    return ParseTutorialBattle(engine::RequireResourceText(path), path);
}

}  // namespace game
