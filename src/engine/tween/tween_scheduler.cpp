#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/tween/tween_batch.h"
#include "engine/tween/tween_player.h"

namespace engine {
namespace {

using detail::TweenPlayer;
using Players = std::vector<std::unique_ptr<TweenPlayer>>;

/// How many steps ahead of its turn a player, the entity slot of its subject, and its subject are
/// asked for: each is known only once the one before it has arrived.
constexpr std::size_t PlayerAhead = 6;
constexpr std::size_t SlotAhead = 4;
constexpr std::size_t SubjectAhead = 2;

using ByTarget = std::unordered_map<Handle, std::vector<TweenPlayer*>>;

struct Registry {
    /// Oldest first. Those that have ended stay to the end of the tweens' turn.
    Players players;
    ByTarget byTarget;
    /// Entries taken out of `byTarget`, kept with their lists' room for the next targets.
    std::vector<ByTarget::node_type> spareEntries;
};

/// Those made so far, for good.
std::vector<TweenBatch*>& Batches() {
    static auto* batches = new std::vector<TweenBatch*>;
    return *batches;
}

/// Never destroyed: a static's destructor may still kill its tweens.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

/// Visits the players that no sequence holds, leaving out those made on the way. A place may be
/// empty while the scheduler closes the gaps that ended players leave.
template <class Visit>
void ForEachFreePlayer(Visit visit) {
    const Players& players = TheRegistry().players;
    for (std::size_t i = 0, count = players.size(); i < count; ++i) {
        if (players[i] && !players[i]->nested && !players[i]->Ended()) visit(*players[i]);
    }
}

void KeepEntry(ByTarget::node_type entry) {
    entry.mapped().clear();
    TheRegistry().spareEntries.push_back(std::move(entry));
}

std::vector<TweenPlayer*>& PlayersOf(Handle target) {
    Registry& registry = TheRegistry();
    const auto entry = registry.byTarget.find(target);
    if (entry != registry.byTarget.end()) return entry->second;
    if (registry.spareEntries.empty()) return registry.byTarget[target];
    ByTarget::node_type spare = std::move(registry.spareEntries.back());
    registry.spareEntries.pop_back();
    spare.key() = target;
    return registry.byTarget.insert(std::move(spare)).position->second;
}

void ForgetTarget(TweenPlayer& player) {
    if (!player.listed) return;
    auto& byTarget = TheRegistry().byTarget;
    const auto entry = byTarget.find(player.Subject());
    if (entry == byTarget.end()) return;
    std::erase(entry->second, &player);
    if (entry->second.empty()) KeepEntry(byTarget.extract(entry));
}

}  // namespace

TweenBatch::TweenBatch() {
    Batches().push_back(this);
}

Tween detail::Schedule(std::unique_ptr<TweenPlayer> player, bool changesSubject) {
    Registry& registry = TheRegistry();
    if (changesSubject) {
        PlayersOf(player->Subject()).push_back(player.get());
        player->listed = true;
    }
    return Tween(registry.players.emplace_back(std::move(player))->Id());
}

void KillTweensOf(const Entity& target) {
    auto entry = TheRegistry().byTarget.extract(target.Id());
    if (!entry) return;
    for (TweenPlayer* player : entry.mapped()) {
        // Out of the list already: when it leaves, it need not be looked for there again.
        player->listed = false;
        if (!player->nested) player->Kill();
    }
    KeepEntry(std::move(entry));
}

void KillTweensWithId(std::string_view id) {
    if (id.empty()) return;
    ForEachFreePlayer([id](TweenPlayer& player) {
        if (player.id == id) player.Kill();
    });
}

void KillAllTweens() {
    for (TweenBatch* batch : Batches()) batch->Clear();
    ForEachFreePlayer([](TweenPlayer& player) { player.Kill(); });
}

void TweenScheduler::Update() {
    if (Time::Delta() > 0) {
        for (TweenBatch* batch : Batches()) batch->Play(Time::Delta());
    }
    // One pass plays each player and closes the gaps of those that have ended. Those are freed
    // last, with the list in order: what a callback captured may use tweens as it goes. One that
    // ends after its turn leaves with the next.
    Players ended;
    Players& players = TheRegistry().players;
    const auto keepOrDrop = [&](std::size_t from, std::size_t& kept) {
        if (!players[from]->Ended()) {
            if (from != kept) players[kept] = std::move(players[from]);
            ++kept;
            return;
        }
        ForgetTarget(*players[from]);
        ended.push_back(std::move(players[from]));
    };
    std::size_t kept = 0;
    const std::size_t count = players.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Players and their subjects lie all over memory: asking for them a few steps ahead
        // overlaps the waits.
        if (i + PlayerAhead < count && players[i + PlayerAhead]) {
            __builtin_prefetch(players[i + PlayerAhead].get());
        }
        if (i + SlotAhead < count && players[i + SlotAhead]) {
            __builtin_prefetch(&detail::entitySlots[players[i + SlotAhead]->Subject().index]);
        }
        if (i + SubjectAhead < count && players[i + SubjectAhead]) {
            const TweenPlayer& next = *players[i + SubjectAhead];
            if (const Entity* subject = detail::Resolve(next.Subject())) {
                __builtin_prefetch(subject);
            }
            __builtin_prefetch(reinterpret_cast<const char*>(&next) + 64);
        }
        TweenPlayer& player = *players[i];
        if (!player.nested && !player.Ended()) {
            const float seconds = player.realTime ? Time::RealDelta() : Time::Delta();
            const bool alive = player.Alive();
            const bool plays = alive && seconds > 0;
            if (plays) player.Advance(seconds);
            if (!alive || (plays && !player.Alive())) player.Kill();
        }
        keepOrDrop(i, kept);
    }
    // Those made on the way wait for the next turn.
    for (std::size_t i = count; i < players.size(); ++i) keepOrDrop(i, kept);
    players.resize(kept);
}

void TweenScheduler::Reset() {
    for (TweenBatch* batch : Batches()) batch->Clear();
    const Registry dropped = std::exchange(TheRegistry(), {});
}

int TweenScheduler::Count() {
    int count = 0;
    for (const TweenBatch* batch : Batches()) count += batch->Count();
    ForEachFreePlayer([&count](const TweenPlayer& player) { count += player.Alive(); });
    return count;
}

}  // namespace engine
