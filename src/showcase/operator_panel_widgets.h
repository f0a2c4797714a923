#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "showcase/operator_panel.h"

/// The widgets that the director's and the bench's panels are built from. They draw into the panel
/// being built, and note where its buttons and headings went for `OperatorPanel::Find`.
namespace game::panel {

/// A button; true on the frame it is pressed.
bool Press(const char* label);

/// Buttons side by side, wrapping to the next line where the panel ends.
class ButtonRow {
public:
    bool operator()(const char* label);

private:
    bool first = true;
};

void Heading(const char* text);
/// A tooltip for the widget before it.
void Hint(const char* text);
/// Picks one of `names`; an empty value shows `unset` and means the default.
void NamePicker(const char* label, std::string& value, const std::vector<std::string>& names,
                const char* unset);
void Position(const char* label, engine::Vec3& point);
/// Read when the scene starts, so changing it later would change nothing: shown, not edited.
void StartOption(const char* label, bool value);
void Count(const char* label, std::size_t count);

/// Typed numbers are held to what the commands can take: no negative time, count or level, and no
/// count that would flood the stage.
void NumberIn(const char* label, int& value, int lowest, int highest, int step = 1);
void NonNegative(const char* label, float& value, float step, const char* format = "%.1f");

inline constexpr int MostLevels = 100;
inline constexpr int MostAtOnce = 50;

/// The name, level and count of a spawn.
template <class Entry>
void EntryFields(Entry& entry, const std::vector<std::string>& names, const char* unset) {
    NamePicker("Name", entry.name, names, unset);
    NumberIn("Level", entry.level, 1, MostLevels);
    NumberIn("Count", entry.count, 0, MostAtOnce);
}

/// A folding section, whose heading `OperatorPanel::Find` knows; true while it is open.
bool Section(const char* title, bool open = false);

/// The panel's window, as tall as what is open and no taller than the screen.
void BeginPanel(const char* title);
void EndPanel();

/// What the operator picks from, read from the tables when the panel first shows.
struct Names {
    std::vector<std::string> turrets;
    std::vector<std::string> creeps;
    std::vector<std::string> bosses;
    /// The bench's zombie picker leaves the bosses to its own.
    std::vector<std::string> benchCreeps;

    void Read();
};

/// A panel on a new canvas of that sort order, which runs `build` every frame it is shown.
OperatorPanel& AddPanel(int sortOrder, std::function<void()> build);

}  // namespace game::panel
