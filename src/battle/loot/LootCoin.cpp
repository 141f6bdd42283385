/*
 * Flies coins to the player or to the coin counter, and spreads a shower of them before the main
 * camera. Init of a LootCoin has to come before its Start, which turns the chosen MoveTarget into
 * the target of the base flight. ScreenCoins keeps its coins in _coins, from where MoveCoins
 * releases them and OnDisable destroys those that are left.
 */
#include "battle/loot/LootCoin.h"

#include "battle/camera/CameraManager.h"
#include "battle/level/Level.h"
#include "core/G.h"
#include "core/Session.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/SceneExtensions.h"
#include "services/sound/Sound.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"

void LootCoin::Describe(Fields& fields) {
    LootBase::Describe(fields);
    fields("amount", _coinAmount);
}

void LootCoin::Init(MoveTarget target, bool doJump, bool onGround, float delay, bool autoMove) {
    _target = target;
    ShouldJump = doJump;
    OnGround = onGround;
    DropDelay = delay;
    AutoMove = autoMove;
    // The player's touch no longer changes the target, though it can still start the flight.
    MoveToPicker = false;
}

void LootCoin::Start() {
    const bool toCounter = _target == MoveTarget::COUNTER;
    Target =
        toCounter ? UI::GetOrCreateWindow<CoinsCounterWindow>()->CoinFlyTarget() : G::GetLevel()->GetPlayerTransform();
    TargetType = toCounter ? MoveTargetType::UI : MoveTargetType::World;
    OnTaken.Connect(this, [] {
        UI::GetOrCreateWindow<CoinsCounterWindow>()->SyncCoinsCounter(false);
        Sound::Play("coins_collect");
    });
    // The session is credited when the flight begins, and the counter is synced when it ends. A
    // negative amount counts as 0.
    OnMoveStarted.Connect(this, [this] { G::GetSession()->AddEarnedCoins(std::max(_coinAmount, 0)); });
    // Comes last, since it may start Drop, which works with the target and the listeners set
    // above.
    LootBase::Start();
}

void ScreenCoins::Init(int count) {
    constexpr float DISTANCE = 4;
    for (int i = 0; i < count; ++i) {
        LootCoin* coin = _coins.emplace_back(Assets::Create<LootCoin>("UI/Dollar", CameraManager::Main()->Object()));
        Extensions::SetLayerRecursive(coin->Object(), Layers::ByName("UI_FX"));
        coin->Init(LootCoin::MoveTarget::COUNTER, false, false, 0, false);
        coin->Object()->SetLocalPosition(FORWARD_AXIS * DISTANCE);
        // Only x and y are scattered, by less than 1 each; the depth stays at 4.
        Tweens::LocalMove(coin, Vec3(Vec2(Random::InsideUnitSphere()), DISTANCE), 0.5f, Ease::OutCubic);
    }
}

Routine ScreenCoins::MoveCoins() {
    for (size_t i = 0; i < _coins.size(); ++i) {
        if (_coins[i]) _coins[i]->MoveToTarget();
        for (int frames = Random::Range(1, 5); frames > 0; --frames) co_await NextFrame();
    }
}

void ScreenCoins::OnDisable() {
    // The list is emptied first, so a MoveCoins still under way finds no more coins. Those already
    // taken are null and skipped.
    for (const LootCoin* coin : std::exchange(_coins, {}))
        if (coin) coin->Object()->Destroy();
}
