#include "engine/scene/layout.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// A change travels one level of nesting in each pass, so only layouts that undo each other's work
/// come near this.
constexpr int MaxPasses = 32;

/// Handles, since a `Ref` would be redirected if the list grew while an object is being copied.
std::vector<Handle> dueLayouts;
bool settling = false;
/// The latest frame in which any layout changed: in other frames a move needs no look for one.
std::int64_t latestChange = -1;

int DepthOf(const Ref<Layout>& layout) {
    int depth = 0;
    for (auto above = layout->Object().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

Layout* LayoutOn(const SceneObject* object) {
    return object ? object->Get<Layout>().Get() : nullptr;
}

}  // namespace

Layout::Layout() {
    MarkDue();
}

Layout::Layout(const Layout& original) : Component(original) {
    MarkDue();
}

void Layout::MarkDue() {
    if (!settling) latestChange = changedInFrame = Time::Frame();
    Enqueue();
}

std::vector<RectTransform*> Layout::Items() const {
    std::vector<RectTransform*> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        if (child.ActiveSelf() && child.HasRect()) items.push_back(&child.Rect());
    }
    return items;
}

void Layout::NoteChange(const SceneObject* object) {
    if (Layout* layout = LayoutOn(object)) layout->MarkDue();
}

void Layout::NoteChildMoved(const RectTransform& child) {
    // Otherwise the outcome would depend on whether anything read a rectangle before the move.
    if (latestChange != Time::Frame()) return;
    Layout* layout = LayoutOn(child.Object().Parent().Get());
    if (layout && layout->changedInFrame == Time::Frame()) layout->Enqueue();
}

void Layout::RunDue() {
    if (dueLayouts.empty() || settling || detail::copyingEntities) return;
    settling = true;
    for (int pass = 0; pass < MaxPasses && !dueLayouts.empty(); ++pass) {
        for (const Ref<Layout>& layout : TakeDueInnermostFirst()) {
            if (layout) layout->Run();
        }
    }
    for (const Ref<Layout>& restless : TakeDueInnermostFirst()) {
        ReportFailure("{} does not come to rest", restless->Describe());
        restless->due = false;
    }
    settling = false;
}

std::vector<Ref<Layout>> Layout::TakeDueInnermostFirst() {
    std::vector<Ref<Layout>> layouts;
    for (const Handle handle : dueLayouts) {
        if (Entity* found = detail::Resolve(handle)) layouts.push_back(static_cast<Layout*>(found));
    }
    dueLayouts.clear();
    std::ranges::stable_sort(layouts, std::greater{}, DepthOf);
    return layouts;
}

void Layout::Enqueue() {
    if (!std::exchange(due, true)) dueLayouts.push_back(Id());
}

void Layout::Run() {
    if (Enabled() && Object().HasRect()) Guarded(this, "Arrange", [this] { Arrange(); });
    due = false;
}

}  // namespace engine
