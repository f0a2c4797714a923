#include "engine/physics/trigger_dispatch.h"

#include <algorithm>
#include <deque>
#include <tuple>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/spare_lists.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/layers.h"

namespace engine {
namespace {

/// The serials of two colliders, the lower first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

PairKey KeyOf(std::uint64_t a, std::uint64_t b) {
    return {std::min(a, b), std::max(a, b)};
}

struct Contact {
    TriggerDispatch::Party trigger;
    TriggerDispatch::Party other;
    /// How far along the trigger's way they met.
    float distance = 0;

    PairKey Key() const { return KeyOf(trigger.serial, other.serial); }
    auto Rank() const { return std::tuple{trigger.serial, distance, other.serial}; }
};

/// The contacts whose entry was told and whose exit was not, sorted by key.
std::vector<Contact> touching;
/// The list of the step before last, kept for its room.
std::vector<Contact> spare;

bool Holds(const std::vector<Contact>& sorted, PairKey key) {
    return std::ranges::binary_search(sorted, key, {}, &Contact::Key);
}

void FindContactsOf(const ColliderEntry& trigger, std::vector<Contact>& found) {
    const Vec3 way = trigger.shape.center - trigger.wayStart;
    const Vec3 direction = Normalized(way);
    Shape atStart = trigger.shape;
    atStart.center = trigger.wayStart;
    Bounds reach = trigger.shape.WorldBounds();
    reach.Include(atStart.WorldBounds());
    const LayerMask layers = LayersMeeting(trigger.collider->Object().layer);

    const SceneObject& self = trigger.collider->Object();
    ColliderTree::ForEachNear(reach, [&](const ColliderEntry& other) {
        std::optional<Touch> touch;
        // The way of a trigger that is leaving starts inside, so there only its end counts.
        if (direction != Vec3{0} && !Holds(touching, KeyOf(trigger.serial, other.serial))) {
            touch = Sweep(atStart, direction, Length(way), other.shape);
        } else if (Overlap(trigger.shape, other.shape)) {
            touch = Touch{};
        }
        // The shapes come first: they are at hand, while most of those near a long box are
        // turned down by them, and the object is a trip through memory.
        if (!touch) return;
        const SceneObject& object = other.collider->Object();
        if (&object == &self || !(layers & MaskOf(object.layer))) return;
        found.push_back(
            {{trigger.collider, trigger.serial}, {other.collider, other.serial}, touch->distance});
    });
}

/// The contacts of each piece of a step, found side by side. Kept for their room.
std::vector<std::vector<Contact>> foundByPiece;

/// Sorted by key, into an empty list.
void FindContacts(std::vector<Contact>& found) {
    std::size_t pieces = 0;
    ColliderTree::Step(
        [&](std::size_t count) {
            pieces = count;
            if (foundByPiece.size() < count) foundByPiece.resize(count);
            for (std::size_t i = 0; i < count; ++i) foundByPiece[i].clear();
        },
        [&](const ColliderEntry& trigger, std::size_t piece) {
            FindContactsOf(trigger, foundByPiece[piece]);
        });
    for (std::size_t i = 0; i < pieces; ++i) {
        found.insert(found.end(), foundByPiece[i].begin(), foundByPiece[i].end());
    }
    std::ranges::sort(found, {}, [](const Contact& c) {
        return std::pair{c.Key(), c.trigger.serial};
    });
    // Two triggers find each other.
    found.erase(std::ranges::unique(found, {}, &Contact::Key).begin(), found.end());
}

/// Room for the lists of a step; a handler may lead to another step.
SpareLists<Contact> contactLists;

/// Both are sorted by key; the rest is in the order of telling.
void Without(const std::vector<Contact>& some, const std::vector<Contact>& others,
             std::vector<Contact>& rest) {
    std::ranges::set_difference(some, others, std::back_inserter(rest), {}, &Contact::Key,
                                &Contact::Key);
    std::ranges::sort(rest, {}, &Contact::Rank);
}

}  // namespace

bool TriggerDispatch::Party::Lasts() const {
    return collider && ColliderTree::SerialOf(*collider) == serial;
}

void TriggerDispatch::Step() {
    std::vector<Contact> found = std::exchange(spare, {});
    FindContacts(found);
    auto exits = contactLists.Borrow();
    auto entries = contactLists.Borrow();
    Without(touching, found, *exits);
    Without(found, touching, *entries);

    for (const Contact& contact : *exits) {
        Tell(contact.trigger, contact.other, &Component::OnTriggerExit, "OnTriggerExit");
        Tell(contact.other, contact.trigger, &Component::OnTriggerExit, "OnTriggerExit");
    }
    auto untold = contactLists.Borrow();
    for (const Contact& contact : *entries) {
        if (!contact.trigger.Lasts() || !contact.other.Lasts()) {
            untold->push_back(contact);
            continue;
        }
        Tell(contact.trigger, contact.other, &Component::OnTriggerEnter, "OnTriggerEnter");
        Tell(contact.other, contact.trigger, &Component::OnTriggerEnter, "OnTriggerEnter");
    }

    std::ranges::sort(*untold, {}, &Contact::Key);
    std::erase_if(found, [&](const Contact& contact) { return Holds(*untold, contact.Key()); });
    spare = std::exchange(touching, std::move(found));
    spare.clear();
}

void TriggerDispatch::Reset() {
    touching.clear();
    spare.clear();
}

void TriggerDispatch::Tell(const Party& receiver, const Party& other, Handler handler,
                           const char* step) {
    if (!receiver.Lasts()) return;
    // A copy of the list, since a handler may add and destroy components. The copies' room is
    // kept, one for each depth, should a handler lead to another telling.
    static std::deque<std::vector<Ref<Component>>> copies;
    static std::size_t depth = 0;
    if (copies.size() <= depth) copies.emplace_back();
    std::vector<Ref<Component>>& listeners = copies[depth];
    listeners.clear();
    for (const auto& component : receiver.collider->Object().Components()) {
        listeners.push_back(component.get());
    }
    ++depth;
    const struct Leave {
        ~Leave() { copies[--depth].clear(); }
    } leave;
    for (const Ref<Component>& reference : listeners) {
        if (!receiver.Lasts() || !other.collider) return;
        Component* listener = reference.Get();
        if (!listener || !listener->IsRunning()) continue;
        Guarded(listener, step, [&] { (listener->*handler)(*other.collider); });
    }
}

}  // namespace engine
