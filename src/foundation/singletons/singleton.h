#pragma once

#include <memory>

namespace game {

/// The base of a plain class whose one object is made at its first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

    static bool IsInstanceValid() { return instance != nullptr; }

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace game
