#pragma once

#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// How a lower folder reaches a higher one. The lower declares the `Interface` that it needs, with
/// the real class's name as `SupplierName`; the real class implements it and registers, and is
/// found for as long as it exists.
template <class Interface>
class Supplier {
public:
    /// The first one stays, as with the managers.
    template <class Real>
    static void Register(Real& real) {
        if (owner || !real.Exists()) return;
        owner = real;
        supplied = &real;
    }

    /// Null when there is none.
    static Interface* Find() { return owner ? supplied : nullptr; }

    /// The same, with the managers' warning when there is none.
    static Interface* Instance() {
        if (!owner) WarnOfMissingObject(Interface::SupplierName);
        return Find();
    }

private:
    static inline engine::Ref<engine::Entity> owner;
    static inline Interface* supplied = nullptr;
};

}  // namespace game
