#pragma once

#include <map>
#include <vector>

#include "data/game_state/game_mode_manager.h"

namespace Testing {

/// Modes that do nothing but take notes, for tests below the game's flow. The state machine also needs the SDK started.
class FakeGameModes final : public Quarn::GameModes::IGameModes {
public:
    struct Mode final : Quarn::GameModes::IGameMode {
        struct Loot {
            std::type_index kind;
            int quantity;
        };

        void Activate() override { isActive = true; }
        void Deactivate() override { isActive = false; }
        void OnGetSomeLoot(Engine::Object&, std::type_index classType, int quantity) override {
            loot.push_back({classType, quantity});
        }

        bool isActive = false;
        std::vector<Loot> loot;
    };

    static FakeGameModes& Wire() { return Quarn::GameModes::GameModesPort.Wire<FakeGameModes>(); }

    /// Walks the state machine to `WAITING_RUN`, and with `isRunning` on to `GAME_RUNING`.
    static void EnterRace(bool isRunning = true) {
        using enum Quarn::GameModes::GameModeState;
        auto& game = *Quarn::GameModes::GameModeManager::Instance();
        for (const auto state : {TO_GAME_SCENE, IN_GAME_SCENE, WAITING_RUN}) game.SetGameState(state);
        if (!isRunning) return;
        for (const auto state : {RUN_GAME, GAME_RUNING}) game.SetGameState(state);
    }

    Quarn::GameModes::IGameMode* Find(Quarn::GameModes::GameModeId id) override { return &modes[id]; }
    std::optional<float> RoverMileage() const override { return mileage; }

    std::map<Quarn::GameModes::GameModeId, Mode> modes;
    std::optional<float> mileage;
};

}  // namespace Testing
