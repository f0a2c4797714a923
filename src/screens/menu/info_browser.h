#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/button.h"

namespace game {

/// The garage's list that an info popup remembers, so that its next and back buttons step through
/// it without closing the popup. It keeps the completion action that came with the list, and hands
/// it on to the neighbour that it shows.
template <class Record>
class InfoBrowser {
public:
    using Show = std::function<void(const Record& record, const std::vector<const Record*>& list,
                                    int index, const std::function<void()>& completed)>;

    /// A null list keeps what was remembered.
    void Remember(const std::vector<const Record*>* list, int index,
                  std::function<void()> completed) {
        if (!list) return;
        records = *list;
        current = index;
        callback = std::move(completed);
    }

    /// Rebinds both buttons: each is operable when the remembered list has a row on its side.
    void Bind(const engine::Ref<engine::Button>& next, const engine::Ref<engine::Button>& back,
              const engine::Entity& owner, Show show) {
        BindStep(next, +1, owner, show);
        BindStep(back, -1, owner, show);
    }

    int Index() const { return current; }

private:
    std::optional<int> Neighbour(int step) const {
        if (!records) return std::nullopt;
        const int index = current + step;
        if (index < 0 || index >= static_cast<int>(records->size()) || !(*records)[index])
            return std::nullopt;
        return index;
    }

    void BindStep(const engine::Ref<engine::Button>& button, int step, const engine::Entity& owner,
                  const Show& show) {
        if (!button) return;
        button->OnClick.Clear();
        button->interactable = Neighbour(step).has_value();
        button->OnClick.Add(&owner, [this, step, show] {
            const std::optional<int> index = Neighbour(step);
            if (!index) return;
            // Copies: showing the neighbour remembers the list anew.
            const std::vector<const Record*> list = *records;
            const std::function<void()> completed = callback;
            show(*list[*index], list, *index, completed);
        });
    }

    std::optional<std::vector<const Record*>> records;
    int current = -1;
    std::function<void()> callback;
};

}  // namespace game
