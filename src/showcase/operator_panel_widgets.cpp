/*
 * Wraps Dear ImGui calls into the panel's own widgets and hosts them on a canvas. AddPanel
 * installs a closure on the view; when it runs, it points shownItems at the panel's list, runs the
 * caller's build and clears the pointer again. In between, buttons and section headings pass
 * through Remember, which appends their rectangles to that list. A build calls BeginPanel first
 * and EndPanel last, with the other widgets between them.
 */
#include "showcase/operator_panel_widgets.h"

#include <algorithm>

#include <imgui.h>

#include "engine/ui/canvas.h"
#include "showcase/bench_patterns.h"
#include "showcase/setup_cpi.h"

namespace game::panel {

using namespace engine;

namespace {

/// From the top left of the screen, over the left of the lane and the board.
const ImVec2 PanelPlace{16, 140};
constexpr float PanelWidth = 640;
/// Kept clear below the panel when it is at its tallest.
constexpr float BottomMargin = 40;

/// Where the panel being built puts its buttons and headings, for `OperatorPanel::Find`.
std::vector<OperatorPanel::Item>* shownItems = nullptr;

/// Notes where the last widget went, in screen units from the bottom left.
void Remember(const char* label) {
    // Null outside a build, so widgets drawn elsewhere leave no record.
    if (!shownItems) return;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const float height = ImGui::GetIO().DisplaySize.y;
    // ImGui counts y downward from the top, so the bottom edge is flipped: on a display 1080 high,
    // a button from y 200 to 230 is stored with bottom 850 and height 30.
    shownItems->push_back({label, Rect{{min.x, height - max.y}, {max.x - min.x, max.y - min.y}}});
}

}  // namespace

bool Press(const char* label) {
    const bool pressed = ImGui::Button(label);
    Remember(label);
    return pressed;
}

bool ButtonRow::operator()(const char* label) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // The true argument leaves out of the measure whatever follows "##" in a label, which ImGui
    // does not draw either.
    const float width = ImGui::CalcTextSize(label, nullptr, true).x + style.FramePadding.x * 2;
    if (!first) {
        // Measured from the last widget submitted, so a widget drawn between two calls becomes the
        // one the row continues from.
        const float right = ImGui::GetItemRectMax().x + style.ItemSpacing.x + width;
        if (right <= ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x) {
            ImGui::SameLine();
        }
    }
    first = false;
    return Press(label);
}

void Heading(const char* text) {
    ImGui::Spacing();
    ImGui::TextUnformatted(text);
    ImGui::Separator();
}

void Hint(const char* text) {
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", text);
}

void NamePicker(const char* label, std::string& value, const std::vector<std::string>& names,
                const char* unset) {
    // EndCombo may be called only when BeginCombo returned true, hence the early return.
    if (!ImGui::BeginCombo(label, value.empty() ? unset : value.c_str())) return;
    for (const std::string& name : names) {
        if (ImGui::Selectable(name.c_str(), name == value)) value = name;
    }
    ImGui::EndCombo();
}

void Position(const char* label, Vec3& point) {
    ImGui::InputFloat3(label, &point.x, "%.1f");
}

// The checkbox gets the address of the by-value parameter, so the caller's setting cannot change.
void StartOption(const char* label, bool value) {
    ImGui::BeginDisabled();
    ImGui::Checkbox(label, &value);
    ImGui::EndDisabled();
}

void Count(const char* label, std::size_t count) {
    ImGui::TextDisabled("%s: %zu", label, count);
}

void NumberIn(const char* label, int& value, int lowest, int highest, int step) {
    ImGui::InputInt(label, &value, step, step * 10);
    // Runs on every call, not just after an edit, so a value set elsewhere is pulled into range
    // too: 120 with a highest of 100 becomes 100.
    value = std::clamp(value, lowest, highest);
}

void NonNegative(const char* label, float& value, float step, const char* format) {
    ImGui::InputFloat(label, &value, step, step * 5, format);
    value = std::max(value, 0.0f);
}

void BeginPanel(const char* title) {
    ImGui::SetNextWindowPos(PanelPlace, ImGuiCond_FirstUseEver);
    const float tallest = ImGui::GetIO().DisplaySize.y - PanelPlace.y - BottomMargin;
    ImGui::SetNextWindowSizeConstraints({PanelWidth, 0}, {PanelWidth, tallest});
    ImGui::Begin(title, nullptr,
                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::TextDisabled("Tab hides this panel and shows it again.");
    // A negative width leaves that much room at the right edge for labels: 9.5 font sizes, or 190
    // units at a font size of 20. EndPanel pops it.
    ImGui::PushItemWidth(-ImGui::GetFontSize() * 9.5f);
}

void EndPanel() {
    ImGui::PopItemWidth();
    ImGui::End();
}

bool Section(const char* title, bool open) {
    const bool shown = ImGui::CollapsingHeader(title, open ? ImGuiTreeNodeFlags_DefaultOpen : 0);
    Remember(title);
    return shown;
}

void Names::Read() {
    // The turret list doubles as the mark that all four lists have been read.
    if (!turrets.empty()) return;
    turrets = SetupCPI::TurretNamesDropdown();
    creeps = AllCreepNames();
    bosses = SetupCPI::BossNamesDropdown();
    benchCreeps = SetupCPI::CreepNamesDropdown();
}

OperatorPanel& AddPanel(int sortOrder, std::function<void()> build) {
    SceneObject& canvas = CreateCanvas("OperatorPanel", sortOrder);
    auto& panel = canvas.Add<OperatorPanel>();
    auto& view = AddWidget(canvas, "Widgets").Add<ImGuiView>();
    view.build = [panel = Ref<OperatorPanel>(panel), build = std::move(build)] {
        if (!panel) return;
        // Emptied just before a build, so while nothing is built the old entries stay; that is why
        // Find checks IsShown first.
        panel->items.clear();
        shownItems = &panel->items;
        build();
        shownItems = nullptr;
    };
    panel.view = view;
    return panel;
}

}  // namespace game::panel
