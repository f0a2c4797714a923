/*
 * Collects the ammunition that reaches an end piece and, once the count is high enough, discharges
 * and fires within the same call. Derived pieces supply `Fire` and can replace `CanCharge` and
 * `Discharge`, while the two helpers give them a layer and a grenade to work with.
 */
#include "pipe_board/specials/pipe_end_special.h"

#include "battle/flow/game_battle_manager.h"
#include "foundation/helpers/saturating.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"
#include "pipe_board/bullet_flow.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/specials/arc_throw.h"

namespace game {

using namespace engine;

void PipeEndSpecial::OnBulletEnd(BulletFlow& bubble) {
    // Read before the bullet returns to the pool, after which its fields may belong to another
    // use. The return comes before the phase check, so a bullet that charges nothing goes back
    // too.
    const int ammo = bubble.numAmmo;
    if (const auto board = PipeLineManager::instance) board->ReturnBulletToPool(bubble);
    if (!GameBattleManager::IsIn(GameBattleManager::BattleState::Battle) || !CanCharge()) return;

    // The sum stops at the limit of its type. A wrapped count would turn negative and fall short
    // of `BulletRequired`.
    CountBulletThrough = SaturatingAdd(CountBulletThrough, ammo);
    LoadProgress();
    if (CountBulletThrough < BulletRequired) return;
    Discharge();
    Fire();
}

Ref<SceneObject> PipeEndSpecial::FlightLayer() {
    const auto board = PipeLineManager::instance;
    return board ? board->DragRegion : nullptr;
}

Ref<ArcThrow> PipeEndSpecial::TakeGrenade(Template grenade) {
    const auto layer = FlightLayer();
    if (!grenade || !layer) return {};
    const auto copy =
        ObjectPoolManager::Spawn(grenade, grenade->Position(), grenade->LocalRotation(), *layer);
    PlaySfx(GameSFX::GRENADE_THROW);
    return copy->GetOrAdd<ArcThrow>();
}

}  // namespace game
