#pragma once

#include <string_view>

#include "foundation/singletons/supplier.h"

/// What the board needs of the screens. It reaches each through `Supplier`.
namespace game {

class BoardHud {
public:
    static constexpr std::string_view SupplierName = "UIBattle";

    virtual void HideBottomPanel() = 0;
    virtual void SetHPText() = 0;

protected:
    ~BoardHud() = default;
};

class Toast {
public:
    static constexpr std::string_view SupplierName = "UIFloatingText";

    virtual void Show(std::string_view message) = 0;

protected:
    ~Toast() = default;
};

class BossWarning {
public:
    static constexpr std::string_view SupplierName = "UIBossWarning";

    /// Pauses the game until it has played.
    virtual void ShowBossWarning() = 0;

protected:
    ~BossWarning() = default;
};

}  // namespace game
