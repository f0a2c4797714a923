/*
 * Runs the battle as a state machine. `ChangeState` records a state and runs its step at once; a
 * step may ask for the next state itself, either directly or through the delayed call in
 * `pendingChange`. The chapter and wave numbers live in the player's statistics and are read from
 * there. A wave is over when the kill count catches up with the spawn count, which spawn routines,
 * unit deaths and zombies at the base all move. Victory and defeat both publish `OnEndBattle`,
 * which this class also hears in order to hide the remaining zombies.
 */
#include "battle/flow/game_battle_manager.h"

#include "battle/flow/battle_ports.h"
#include "battle/flow/battle_rules.h"
#include "battle/flow/spawn_manager.h"
#include "battle/overlays/unit_hp_bar.h"
#include "battle/units/unit_creep.h"
#include "engine/core/input.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/helpers/saturating.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_chapter.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/quests/quest_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float IrisDelay = 0.5f;
constexpr float SecondsBeforeFirstZombie = 1;
constexpr float RealSecondsBeforeWaveEnds = 1;
constexpr float SecondsBeforeNextSetup = 0.2f;

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

BattleBoard* Board() {
    return Supplier<BattleBoard>::Find();
}

void RecordLongestWave() {
    PlayerStatistics& progress = Player().Statistic;
    if (progress.Wave <= progress.LongestWave) return;
    progress.LongestWave = progress.Wave;
    Player().SaveData();
}

void ForgetSavedBoard() {
    Player().Data.KeyBattle.lastbattleData = {};
    Player().SaveData();
}

// `rewards` is taken by value because the shards are added to it here. The callback holds its own
// copy, so the claim still works after this function has returned, and it pays exactly what the
// popup was given.
void ShowDefeat(EndPopup& popup, std::vector<CustomItemReward> rewards, int wave, int waveCount) {
    PlaySfx(GameSFX::DEFEAT);
    AddLuckyShards(rewards, wave);
    for (const CustomItemReward& reward : rewards) {
        LogError("Reward:{} - {}", reward.itemId, reward.quantity);
    }
    popup.ShowPopup(false, wave, waveCount, rewards, [rewards] { Player().ClaimRewards(rewards); });
}

void HideHpBar(Unit& unit) {
    if (const Ref<UnitHPBar> bar = unit.HpBar()) bar->Object().SetActive(false);
}

}  // namespace

bool GameBattleManager::IsIn(BattleState state) {
    return IsInstanceValid() && Instance()->currentBattleState == state;
}

bool GameBattleManager::CheckCanStartBattle() const {
    return Board() && Board()->CheckAvailablePath();
}

const ConfigChapterWaveRecord* GameBattleManager::CurrentWaveConfig() const {
    if (!configChapter) return nullptr;
    // The player's chapter: a board that restores itself asks before `configChapter` can follow.
    const PlayerStatistics& progress = Player().Statistic;
    return GameConfigManager::ConfigChapterWave().GetConfig(progress.LevelMap, progress.Wave);
}

// The event carries the player's own gems plus the tally of this battle: with 50 owned and a tally
// of 7 after the call, listeners get 57.
void GameBattleManager::EarnGem(int amount) {
    gem = SaturatingAdd(gem, amount);
    GameEventPublisher::OnGemChanged(SaturatingAdd(Player().Currency.Gem(), gem));
}

void GameBattleManager::OnStart() {
    GameEventPublisher::OnEndBattleE.Add(this, &GameBattleManager::OnEndBattle);
    GameEventPublisher::OnUnitDestroyE.Add(this, &GameBattleManager::OnUnitDestroy);
    GameEventPublisher::OnCreepReachBaseE.Add(this, &GameBattleManager::OnCreepReachBase);
    // Loading and, when the configs are found, the whole first setup run inside this call, so the
    // fade and the music below start on a finished board.
    ChangeState(BattleState::Start);

    if (SceneIris::fadedInScene) {
        if (SceneIris* iris = Supplier<SceneIris>::Instance()) iris->FadeOutScene(IrisDelay);
    }
    if (const auto audio = AudioManager::instance) {
        audio->StopMusic();
        audio->PlayMusic(GameMusicLibrary::BATTLE_THEME);
    }
}

void GameBattleManager::OnUpdate() {
    if (Input::KeyDown(Key::Digit1)) ChangeState(BattleState::EndWave);
    if (Input::KeyDown(Key::Digit2)) ChangeState(BattleState::OnGameOver);
}

void GameBattleManager::ChangeState(BattleState state) {
    if (Supplier<StagingBench>::Instance()) return;
    // Must come before the step. `PrepareNextWave` schedules a new delayed change, and killing
    // after the switch would cancel that one instead of the outdated one.
    pendingChange.Kill();
    // Set before the step because steps can nest: Start ends by calling `ChangeState(Setup)`, and
    // an assignment after the switch would put Start back.
    currentBattleState = state;
    switch (state) {
        case BattleState::None: return;
        case BattleState::Start: return StartLoadConfig();
        case BattleState::Setup: return SetupGame();
        case BattleState::Battle: return StartBattle();
        case BattleState::EndWave: return EndWave();
        case BattleState::OnGameOver: return GameOver();
    }
}

// A miss also clears the previous chapter, and `CurrentWaveConfig` then returns null until a later
// load succeeds.
bool GameBattleManager::LoadChapter() {
    const int chapter = Player().Statistic.LevelMap;
    configChapter = GameConfigManager::ConfigChapter().GetChapterRecord(chapter);
    if (!configChapter) LogError("ConfigChapter not found! Chapter: {}", chapter);
    return configChapter != nullptr;
}

const ConfigChapterWaveRecord* GameBattleManager::RequireWave() const {
    const ConfigChapterWaveRecord* wave = CurrentWaveConfig();
    if (!wave) {
        LogError("ConfigWave not found! Chapter: {} Wave: {}", Player().Statistic.LevelMap,
                 Player().Statistic.Wave);
    }
    return wave;
}

void GameBattleManager::StartLoadConfig() {
    isGameOver = false;
    ClearBattle();
    ClientDataPlayer& player = Player();
    // The wave lookup below uses this number, so it is reset first. If the chapter or its first
    // wave has no config, the battle stays in Start with an empty field.
    player.Statistic.Wave = 1;
    if (!LoadChapter()) return;
    const ConfigChapterWaveRecord* wave = RequireWave();
    if (!wave) return;

    // Read once per attempt: points added to this skill later count from the next Start.
    additionalCoinsPerWave = player.Data.KeySkillTree.GetTotalSkillPoints("income");
    player.Currency.SetGoldBattle(wave->goldStart);
    player.Statistic.ExpBattle = 0;
    ChangeState(BattleState::Setup);
}

void GameBattleManager::SetupGame() {
    ClearBattle();
    // On the way from Start, the first wave has already been checked. A later wave without a
    // config stops here, with the field cleared and no start event sent.
    if (Player().Statistic.Wave > 1 && !RequireWave()) return;
    if (BattleBoard* board = Board()) {
        board->SetupGame();
        LoadChapter();  // A restored board brings its own.
        board->SaveData();
        board->ToggleEndAmmoUI(true);
    }
    GameEventPublisher::OnGameBattleStart();
}

void GameBattleManager::StartBattle() {
    if (Board()) Board()->OnStartBattle();
    // Entering Battle again would otherwise leave the earlier spawn routines running beside the
    // new ones.
    StopAllRoutines();
    ClearCreeps();
    const ConfigChapterWaveRecord* wave = RequireWave();
    if (!wave) return;

    // Only the spawn total restarts here. The kill count was zeroed by `ClearBattle` during the
    // setup.
    totalSpawnCreeps = 0;
    for (const ConfigWaveSpawnEnemyRecord& group : RollWave(*wave)) {
        // The groups spawn side by side, each in its own routine. Each one waits before its first
        // zombie, so the total is complete before anything can be killed: groups of 5 and 3 make
        // it 8 from the outset.
        StartRoutine(SpawnCreeps(group));
        totalSpawnCreeps = SaturatingAdd(totalSpawnCreeps, group.num);
    }
    if (Board()) Board()->ToggleEndAmmoUI(false);
    if (const auto audio = AudioManager::instance) audio->PlayRandomSoundSFX(GameSFX::ZOMBIE_SOUND);
    // An empty wave has no death that could trigger the check, so it is made here.
    if (totalSpawnCreeps == 0) EndWaveWhenCleared();
}

// The group is taken by value because the routine outlives the loop in `StartBattle`; a reference
// would dangle after the first wait.
Routine GameBattleManager::SpawnCreeps(ConfigWaveSpawnEnemyRecord group) {
    co_await Seconds(SecondsBeforeFirstZombie);
    for (int i = 0; i < group.num; ++i) {
        if (!SpawnCreep(group.unit, group.level)) {
            // A zombie that was never made cannot die, so the wave stops waiting for it. It may
            // have been the last one awaited: with 7 of 8 killed, the total drops to 7 and the
            // wave can end.
            --totalSpawnCreeps;
            EndWaveWhenCleared();
        }
        co_await Seconds(group.interval);
    }
}

void GameBattleManager::OnUnitDestroy(Unit& unit) {
    if (!unit.IsCreep()) return;
    totalKillCreeps = SaturatingAdd(totalKillCreeps, 1);
    CountQuestAction(QuestActionId::KILL_ZOMBIES);
    EndWaveWhenCleared();
}

void GameBattleManager::OnCreepReachBase(UnitCreep& creep) {
    HideHpBar(creep);
    // Off the list before it goes to the pool, or `ClearCreeps` would later destroy an object that
    // the pool holds.
    if (const auto spawner = SpawnManager::Instance()) std::erase(spawner->ActiveCreepList, &creep);
    ObjectPoolManager::Unspawn(creep.Object());

    // Never goes below zero: 1 becomes 0, and so does a value that was already 0 or negative, so
    // the test for defeat below cannot be skipped over.
    baseHP = std::max(baseHP, 1) - 1;
    totalKillCreeps = SaturatingAdd(totalKillCreeps, 1);
    PlaySfx(GameSFX::ZOMBIE_BROKE);
    if (baseHP == 0) return ChangeState(BattleState::OnGameOver);
    EndWaveWhenCleared();
}

// Runs after each event that can complete the wave. Once the delayed end is pending, further calls
// leave it alone, so late kills do not restart the wait.
void GameBattleManager::EndWaveWhenCleared() {
    if (totalKillCreeps < totalSpawnCreeps) return;
    if (currentBattleState != BattleState::Battle || pendingChange.IsActive()) return;
    pendingChange = DelayedCall(*this, RealSecondsBeforeWaveEnds, [this] {
                        // Tested again because `currentBattleState` is public: an assignment that
                        // bypasses `ChangeState` does not cancel the pending call.
                        if (IsIn(BattleState::Battle)) ChangeState(BattleState::EndWave);
                    }).InRealTime();
}

void GameBattleManager::EndWave() {
    const int finishedWave = Player().Statistic.Wave;
    GameEventPublisher::OnBattleEndWave();
    if (WaveBar* bar = Supplier<WaveBar>::Find()) bar->SetValue(finishedWave + 1);
    if (BattleHud* hud = Supplier<BattleHud>::Find()) hud->HideBossHP();

    if (Player().IncreaseWave()) {
        WinChapter();
    } else {
        PrepareNextWave();
    }
    CountQuestAction(QuestActionId::PASS_WAVE);
    if (const auto audio = AudioManager::instance) audio->StopRandomSoundSFX();
}

// Schedules no further change, so the state stays at EndWave after a victory. The board clears its
// own saved battle on `OnEndBattle`, and the copy in the player's data goes after that.
void GameBattleManager::WinChapter() {
    if (Board()) Board()->SetupGame();
    CountQuestAction(QuestActionId::CLEAR_CHAPTER);
    GameEventPublisher::OnEndBattle(true);
    ForgetSavedBoard();
}

void GameBattleManager::PrepareNextWave() {
    const ConfigChapterWaveRecord* wave = CurrentWaveConfig();
    // Runs after `IncreaseWave`, so the config is that of the wave the statistics now name. With a
    // `goldStart` of 100 and a bonus of 20 the player gets 120; without a config, just the 20.
    Player().IncreaseGoldBattle(SaturatingAdd(wave ? wave->goldStart : 0, additionalCoinsPerWave));
    RecordLongestWave();
    pendingChange =
        DelayedCall(*this, SecondsBeforeNextSetup, [this] { ChangeState(BattleState::Setup); });
    if (BattleHud* hud = Supplier<BattleHud>::Instance()) hud->ShowBottomPanel();
}

void GameBattleManager::GameOver() {
    // The first call wins. A second request for defeat would pay the rewards again; only a new
    // Start lifts the flag.
    if (std::exchange(isGameOver, true)) return;
    const PlayerStatistics& progress = Player().Statistic;
    // Copied before `OnEndBattle` goes out, so a listener that changes the statistics cannot alter
    // the wave that the popup shows.
    const int wave = progress.Wave;
    const int waveCount = static_cast<int>(
        GameConfigManager::ConfigChapterWave().GetConfigs(progress.LevelMap).size());
    std::vector<CustomItemReward> rewards;
    if (configChapter) rewards = DefeatRewards(*configChapter, wave, waveCount, LoseEXPMultiplier);

    GameEventPublisher::OnEndBattle(false);
    if (EndPopup* popup = Supplier<EndPopup>::Find()) ShowDefeat(*popup, rewards, wave, waveCount);
    RecordLongestWave();
    if (Board()) Board()->ToggleEndAmmoUI(false);
    ClearBattle();
    ForgetSavedBoard();
    // The ambience would otherwise follow the player into the menu.
    if (const auto audio = AudioManager::instance) audio->StopRandomSoundSFX();
}

void GameBattleManager::OnEndBattle(bool playerWon) {
    LogError("Game Over! Player won: {}", playerWon ? "True" : "False");
    // Loops over a copy, since switching a zombie off may run code that edits the live list. They
    // are only hidden here; after a defeat, `ClearBattle` destroys them.
    for (const Ref<Unit>& creep : UnitList(SpawnManager::GetActiveCreepList())) {
        if (!creep) continue;
        HideHpBar(*creep);
        creep->Object().SetActive(false);
    }
    if (Board()) Board()->ClearDataSaveBattle();
}

void GameBattleManager::ClearBattle() {
    // Otherwise a half-spent wave would go on sending zombies onto the cleared field.
    StopAllRoutines();
    ClearCreeps();
    ClearTurrets();
    totalKillCreeps = 0;
}

}  // namespace game
