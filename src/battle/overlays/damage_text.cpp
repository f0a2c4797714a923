#include "battle/overlays/damage_text.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/motion.h"
#include "engine/tween/tween_batch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr int Drift = 5;
constexpr Ease FadeEase = Ease::OutQuad;

/// The time of a tween of one pass, kept as the tweens' players keep it: it shows nothing during
/// its delay, shows its end exactly once, and is through on the turn that reaches its end.
class Clock {
public:
    explicit Clock(float delay = 0, float length = 0)
        : delay(std::max(delay, 0.0f)), length(std::max(length, 0.0f)) {}

    /// Runs `begin()` when it first plays, then `show(fraction)`. True once it is through.
    template <class Begin, class Show>
    bool Advance(float seconds, Begin begin, Show show) {
        elapsed += seconds;
        double time = elapsed - double{delay};
        if (time >= -Tolerance) {
            const double span = length;
            time = time >= span - Tolerance ? span : std::max(time, 0.0);
            if (time != position) {
                position = time;
                if (!started) {
                    started = true;
                    begin();
                }
                if (time != span && span > Tolerance) {
                    show(static_cast<float>(time / span));
                } else if (!endShown) {
                    endShown = true;
                    show(1.0f);
                }
            }
        }
        return position == double{length};
    }

private:
    /// Sums of frame times miss their mark by a rounding error.
    static constexpr double Tolerance = 1e-6;

    double elapsed = 0;
    double position = -1;
    float delay;
    float length;
    bool started = false;
    bool endShown = false;
};

/// The jumps and fades of the texts on the screen, as plain values in one list. A text's label
/// keeps its place for as long as it jumps or fades; the place is given back as soon as the label
/// is destroyed, which the label tells, so that a play need not look up every label first.
class Flights final : public TweenBatch {
public:
    struct Fade {
        Clock clock;
        float from = 0;
    };

    struct Flight {
        /// Empty while the place is free.
        Ref<Label> label;
        /// Good while `label` is: they are asked for ahead of their turn.
        Label* shown = nullptr;
        SceneObject* object = nullptr;
        const RectTransform* rect = nullptr;
        bool jumping = false;
        Clock jump;
        Ease ease = Ease::Linear;
        Vec3 from{0};
        Vec3 to{0};
        float height = 0;
        /// A text that jumps again fades again, while its earlier fade plays on: the oldest is
        /// kept here, and those that follow it in order after it.
        bool fading = false;
        Fade fade;
        std::vector<Fade> laterFades;

        bool Idle() const { return !jumping && !fading; }

        void AddFade(Fade added) {
            if (fading) return laterFades.push_back(added);
            fade = added;
            fading = true;
        }
    };

    static Flights& Instance() {
        // Never destroyed, like the tweens' own lists.
        static auto* flights = new Flights;
        return *flights;
    }

    /// The flight of `label`, which was at `place` if it is still there.
    Flight& Of(const Ref<Label>& label, int& place) {
        if (place >= 0 && place < static_cast<int>(flights.size()) &&
            flights[place].label.Id() == label.Id()) {
            return flights[place];
        }
        if (free.empty()) {
            place = static_cast<int>(flights.size());
            flights.emplace_back();
        } else {
            place = free.back();
            free.pop_back();
        }
        Flight& flight = flights[place];
        flight.label = label;
        flight.shown = label.Get();
        flight.object = &flight.shown->Object();
        flight.rect = flight.object->HasRect() ? &flight.object->Rect() : nullptr;
        flight.shown->KeepFor(&Flights::Lost, place);
        return flight;
    }

private:
    Flights() = default;

    /// A label that never woke tells only as it is freed, at the end of its frame: until then it
    /// is no longer drawn, and its flight plays on.
    static void Lost(const Label& label, int place) {
        Flights& all = Instance();
        if (place < static_cast<int>(all.flights.size()) && all.flights[place].shown == &label) {
            all.Free(place);
        }
    }

    void Play(float seconds) override {
        const std::size_t count = flights.size();
        for (std::size_t place = 0; place < count; ++place) {
            // Texts lie all over memory: asking for what a few of the next ones touch overlaps
            // the waits.
            if (place + FarAhead < count) Fetch(flights[place + FarAhead]);
            Flight& flight = flights[place];
            if (!flight.shown) continue;
            if (flight.jumping) flight.jumping = !PlayJump(flight, *flight.object, seconds);
            if (flight.fading) PlayFades(flight, *flight.shown, seconds);
            if (flight.Idle()) Free(place);
        }
    }

    static constexpr std::size_t FarAhead = 8;

    static void Fetch(const Flight& flight) {
        if (!flight.object) return;
        __builtin_prefetch(flight.object);
        __builtin_prefetch(reinterpret_cast<const char*>(flight.object) + 64);
        __builtin_prefetch(&flight.shown->color);
        if (flight.rect) __builtin_prefetch(flight.rect);
    }

    static bool PlayJump(Flight& flight, SceneObject& object, float seconds) {
        const auto begin = [&] { flight.from = object.LocalPosition(); };
        const auto show = [&](float fraction) {
            const float progress = EaseValue(flight.ease, fraction);
            const float arc = glm::fract(progress);
            object.SetLocalPosition(detail::Between(flight.from, flight.to, progress) +
                                    Up * (4 * flight.height * arc * (1 - arc)));
        };
        return flight.jump.Advance(seconds, begin, show);
    }

    static void PlayFades(Flight& flight, Label& label, float seconds) {
        const bool oldestDone = PlayFade(flight.fade, label, seconds);
        if (flight.laterFades.empty()) {
            flight.fading = !oldestDone;
            return;
        }
        std::vector<Fade>& later = flight.laterFades;
        std::size_t kept = 0;
        for (Fade& fade : later) {
            if (!PlayFade(fade, label, seconds)) later[kept++] = fade;
        }
        later.resize(kept);
        if (oldestDone && !later.empty()) {
            flight.fade = later.front();
            later.erase(later.begin());
        } else if (oldestDone) {
            flight.fading = false;
        }
    }

    static bool PlayFade(Fade& fade, Label& label, float seconds) {
        const auto begin = [&] { fade.from = label.color.a; };
        const auto show = [&](float fraction) {
            label.color.a = detail::Between(fade.from, 0.0f, EaseValue(FadeEase, fraction));
        };
        return fade.clock.Advance(seconds, begin, show);
    }

    void Free(std::size_t place) {
        Flight& flight = flights[place];
        flight.shown->KeepFor(nullptr, -1);
        flight.label = nullptr;
        flight.shown = nullptr;
        flight.object = nullptr;
        flight.rect = nullptr;
        flight.jumping = false;
        flight.fading = false;
        flight.laterFades.clear();
        free.push_back(static_cast<int>(place));
    }

    void Clear() override {
        // Their labels may still tell of places that have gone: those are no longer theirs.
        flights.clear();
        free.clear();
    }

    int Count() const override {
        int count = 0;
        for (const Flight& flight : flights) {
            if (flight.label) {
                count +=
                    flight.jumping + flight.fading + static_cast<int>(flight.laterFades.size());
            }
        }
        return count;
    }

    std::vector<Flight> flights;
    std::vector<int> free;
};

}  // namespace

void DamageText::OnCreate() {
    const SceneObject& object = Object();
    // Most texts are one object: their labels are listed without a list of their own first.
    if (object.ChildCount() == 0) {
        for (const auto& component : object.Components()) {
            if (auto* label = dynamic_cast<Label*>(component.get())) {
                entries.push_back({label, label->color});
            }
        }
    } else {
        const auto labels = object.GetAllInChildren<Label>();
        entries.reserve(labels.size());
        for (const Ref<Label>& label : labels) entries.push_back({label, label->color});
    }
    // For good: leaving a list that holds every unit and every text would mean searching it.
    GameEventPublisher::OnEndBattleE.Add(this, &DamageText::OnGameOver);
}

void DamageText::OnEnable() {
    ObjectPoolManager::Unspawn(Object(), timeDuration);
    for (const auto& [label, originColor, flight] : entries) {
        if (label) label->color = originColor;
    }
}

void DamageText::OnGameOver() {
    if (IsRunning()) Destroy(Object());
}

void DamageText::JumpText() {
    for (Entry& entry : entries) {
        if (!entry.label) continue;
        SceneObject& object = entry.label->Object();
        const bool own = &object == &Object();
        object.SetLocalPosition(object.LocalPosition() + Up * (own ? 2 * offsetY : offsetY));
        Jump(entry, own || !OnlyTweenParent);
    }
}

// Like a local jump and a delayed fade of the tweens, but played in one list with all the others.
void DamageText::Jump(Entry& entry, bool moves) {
    SceneObject& object = entry.label->Object();
    KillTweensOf(object);
    Flights::Flight& flight = Flights::Instance().Of(entry.label, entry.flight);
    flight.jumping = false;
    if (moves) {
        const auto dx = static_cast<float>(CosmeticRandom().Range(-Drift, Drift));
        flight.to = object.LocalPosition() + movePosOffset + Right * dx;
        flight.height = jumpPower;
        flight.ease = ease;
        flight.jump = Clock(0, timeJump);
        flight.jumping = true;
    }
    flight.AddFade({Clock(timeJump / 2, timeJump)});
}

}  // namespace game
