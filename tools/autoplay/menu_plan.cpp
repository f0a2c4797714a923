/*
 * Reads the main menu's screens from flat lists of widgets and decides what to do next, without
 * pressing anything. The readers recognise widgets by parts of their paths and turn them into
 * cards, rows or points to tap; the planners choose from those results alone. Two further lookups
 * search the player's JSON, so that a caller can compare the record before and after a press.
 * Nothing is kept between calls, so a decision is only as fresh as the widgets passed in.
 */
#include "autoplay/menu_plan.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <nlohmann/json.hpp>

namespace autoplay {

using nlohmann::json;
using playtest::Widget;

namespace {

constexpr std::string_view TurretCards = "/Content/Turrets";
constexpr std::string_view SpecialCards = "/Content/Specials";
constexpr std::string_view NodeButton = "/Node/BtnSkill";
constexpr std::string_view StageButton = "/Stage/Frame/BtnStage";
constexpr std::string_view Milestone = "/StarTrack/Milestone/";
constexpr std::string_view ForSale = "<color=green>";
constexpr std::string_view Colour = "<color=";

using WidgetsByPath = std::map<std::string_view, const Widget*, std::less<>>;

// The keys are views of the widgets' paths and the values point at the widgets, so the list must
// outlive the map unchanged. Of two widgets with the same path, `emplace` keeps the first.
WidgetsByPath ByPath(const std::vector<Widget>& widgets) {
    WidgetsByPath found;
    for (const Widget& widget : widgets) found.emplace(widget.path, &widget);
    return found;
}

// "A/Turrets/x" gives "A/Turrets"; a path without a slash has no parent and gives an empty view.
std::string_view ParentOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

// The whole text must be a number that fits an `int`: "12" gives 12, while "", "12a" and "MAX"
// give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

/// "18/5": the shards held, then those that the next level takes. "MAX" has no next level.
bool ShardsSuffice(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return false;
    const std::optional<int> held = ParseInt(text.substr(0, slash));
    const std::optional<int> needed = ParseInt(text.substr(slash + 1));
    // Equality is enough: "5/5" suffices and "4/5" does not. If either half is not a number, the
    // answer is no.
    return held && needed && *held >= *needed;
}

/// The id of the row "Skill12" that the button of `path` belongs to.
std::optional<int> SkillIdOf(std::string_view path, std::string_view button) {
    // `path` must end with `button`, which the caller has checked, or the subtraction would cut in
    // the wrong place. "Tree/Skill12/Node/BtnSkill" leaves "Tree/Skill12", then "Skill12", and so
    // 12.
    const std::string_view row = path.substr(0, path.size() - button.size());
    const std::string_view name = row.substr(row.rfind('/') + 1);
    if (!name.starts_with("Skill")) return std::nullopt;
    return ParseInt(name.substr(std::string_view("Skill").size()));
}

SkillRow::State PriceState(std::string_view text) {
    // Green has to be tested first, because it also starts with `Colour`. Text in another colour
    // means later, and text without a leading colour tag means bought.
    if (text.starts_with(ForSale)) return SkillRow::State::ForSale;
    if (text.starts_with(Colour)) return SkillRow::State::Later;
    return SkillRow::State::Bought;
}

int UseOf(const EndUse& used, const std::string& kind) {
    const auto found = used.find(kind);
    return found == used.end() ? 0 : found->second;
}

}  // namespace

std::vector<GarageCard> ReadGarage(const std::vector<Widget>& widgets) {
    const WidgetsByPath byPath = ByPath(widgets);
    // A part counts as showing when the list holds a widget at exactly that path under the card.
    const auto shows = [&](const Widget& card, std::string_view part) {
        return byPath.contains(card.path + "/Face/Card/" + std::string(part));
    };
    std::vector<GarageCard> cards;
    for (const Widget& widget : widgets) {
        // Only direct children of the two lists are cards. Widgets deeper inside a card have
        // another parent and are passed over.
        const std::string_view parent = ParentOf(widget.path);
        const bool turret = parent.ends_with(TurretCards);
        if (!turret && !parent.ends_with(SpecialCards)) continue;
        GarageCard card{.kind = widget.name,
                        .turret = turret,
                        .locked = shows(widget, "Window/Lock"),
                        .affordable = shows(widget, "RedDot"),
                        .enoughShards = !turret};
        if (turret) {
            const auto shards = byPath.find(widget.path + "/Face/Card/Foot/Shards/Text");
            // A missing widget or text counts as not enough shards. The temporary string from
            // `value_or` lives until the call has returned, so the view of it stays valid.
            card.enoughShards =
                shards != byPath.end() && ShardsSuffice(shards->second->text.value_or(""));
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

std::optional<std::string> PickUpgrade(const std::vector<GarageCard>& cards, const EndUse& used) {
    std::vector<const GarageCard*> ranked;
    for (const GarageCard& card : cards) {
        // Locked cards and kinds without use are dropped here, so they can neither be picked nor
        // hold back the gems.
        if (UseOf(used, card.kind) > 0 && !card.locked) ranked.push_back(&card);
    }
    // Cards equal in both use and type keep the order in which they were drawn, since the sort is
    // stable.
    std::ranges::stable_sort(ranked, [&](const GarageCard* a, const GarageCard* b) {
        const int useA = UseOf(used, a->kind);
        const int useB = UseOf(used, b->kind);
        return useA != useB ? useA > useB : a->turret && !b->turret;
    });
    // Say a turret used 9 times has its shards but no red dot, and a special piece used 4 times
    // has one: nothing is picked, and the gems are saved. If the turret lacks shards too, it is
    // passed over and the special piece is picked.
    for (const GarageCard* card : ranked) {
        if (card->affordable) return card->kind;
        if (card->turret && card->enoughShards) return std::nullopt;
    }
    return std::nullopt;
}

std::vector<SkillRow> ReadSkillTree(const std::vector<Widget>& widgets) {
    const WidgetsByPath byPath = ByPath(widgets);
    std::vector<SkillRow> rows;
    for (const Widget& widget : widgets) {
        const bool stage = widget.path.ends_with(StageButton);
        if (!stage && !widget.path.ends_with(NodeButton)) continue;
        const std::optional<int> id = SkillIdOf(widget.path, stage ? StageButton : NodeButton);
        if (!id) continue;
        const std::string row =
            widget.path.substr(0, widget.path.rfind(stage ? StageButton : NodeButton));
        // A stage shows its price in the caption inside its button, a node on a plate beside its
        // button, hence the two starting points.
        const auto price = byPath.find(stage ? widget.path + "/Face/Body/Caption"
                                             : row + "/PricePlate/Price/Text");
        if (price == byPath.end() || !price->second->text) continue;
        rows.push_back({.id = *id,
                        .stage = stage,
                        .state = PriceState(*price->second->text),
                        .at = widget.rect.Center()});
    }
    return rows;
}

SkillMove PlanSkills(const std::vector<SkillRow>& rows) {
    const SkillRow* best = nullptr;
    for (const SkillRow& row : rows) {
        if (row.state != SkillRow::State::ForSale) continue;
        // With nodes 3 and 5 and stage 7 for sale, stage 7 wins. Without the stage it is node 3,
        // whatever the drawing order.
        if (!best || (row.stage && !best->stage) ||
            (row.stage == best->stage && row.id < best->id)) {
            best = &row;
        }
    }
    if (best) return {.kind = SkillMove::Kind::Buy, .id = best->id};
    // `all_of` is true for an empty list, so a screen without rows also asks to scroll on. The
    // caller has to limit how often it follows that.
    const bool allBought = std::ranges::all_of(
        rows, [](const SkillRow& row) { return row.state == SkillRow::State::Bought; });
    return {.kind = allBought ? SkillMove::Kind::ScrollOn : SkillMove::Kind::Done};
}

std::vector<engine::Vec2> ReadyMilestones(const std::vector<Widget>& widgets) {
    // The "Ready" marker and the button are separate widgets, so the markers are gathered first
    // and then matched by place: a button is ready when its centre lies inside a marker.
    std::vector<engine::Rect> ready;
    for (const Widget& widget : widgets) {
        if (widget.path.find(Milestone) != std::string::npos && widget.name == "Ready") {
            ready.push_back(widget.rect);
        }
    }
    std::vector<engine::Vec2> centres;
    for (const Widget& widget : widgets) {
        if (widget.path.find(Milestone) == std::string::npos || widget.name != "BtnMilestone") {
            continue;
        }
        const engine::Vec2 centre = widget.rect.Center();
        if (std::ranges::any_of(ready, [&](const engine::Rect& r) { return r.Contains(centre); })) {
            centres.push_back(centre);
        }
    }
    std::ranges::sort(centres, {}, [](engine::Vec2 at) { return at.x; });
    return centres;
}

int OwnedLevel(const json& player, std::string_view kind) {
    const json& inventory = player.at("Inventory");
    for (const char* list : {"listHeroes", "listItems"}) {
        // A list that is absent is skipped, whereas a missing "Inventory" makes `at` throw.
        if (!inventory.contains(list)) continue;
        for (const json& entry : inventory.at(list)) {
            if (entry.value("itemId", "") != kind) continue;
            const json& data = entry.value("customData", json::object());
            // The level may be stored as an integer or as text: 3 and "3" both give 3. A missing
            // level, another type or unreadable text counts as 1.
            const json level = data.is_object() ? data.value("lv", json()) : json();
            if (level.is_number_integer()) return level.get<int>();
            return level.is_string() ? ParseInt(level.get<std::string>()).value_or(1) : 1;
        }
    }
    return 1;
}

bool OwnsSkill(const json& player, int id) {
    // The inventory is keyed by the id as text, so row 12 is looked up as "12". Only a stored
    // `true` counts as owned; a missing key or another type does not.
    const json& owned = player.at("Data").at("KeySkillTree").at("skillInventory");
    const auto found = owned.find(std::to_string(id));
    return found != owned.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace autoplay
