#pragma once

#include <utility>
#include <vector>

namespace engine {

/// Lists lent to a call for its length and then kept with their room, so that a step that runs
/// every frame stops asking the heap once it has met its largest case. Calls may nest: each
/// borrower has a list of its own, empty when it gets it. One thread only.
template <class T>
class SpareLists {
public:
    class Loan {
    public:
        explicit Loan(SpareLists& owner) : owner(owner) {
            if (owner.kept.empty()) return;
            list = std::move(owner.kept.back());
            owner.kept.pop_back();
        }
        ~Loan() {
            list.clear();
            owner.kept.push_back(std::move(list));
        }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;

        std::vector<T>& operator*() { return list; }
        std::vector<T>* operator->() { return &list; }

    private:
        SpareLists& owner;
        std::vector<T> list;
    };

    Loan Borrow() { return Loan(*this); }

private:
    std::vector<std::vector<T>> kept;
};

}  // namespace engine
