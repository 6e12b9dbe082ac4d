/*
 * Pays for repairs out of the rover's kits, by proportional shares cut down to whole points.
 * `SetupRepairPoints` ties the published total to the kits' remainders, and both ways of repairing
 * start from `RepairStore`, which counts every kit whatever its state.
 */
#include <algorithm>

#include "rover/parts/repair_kit.h"
#include "rover/race/rover_black_box.h"

namespace Quarn::Physics {

namespace {

int MissingHealth(const RoverPhysicsElement& part) {
    return part.MaxHealth() - part.Health().Value();
}

float Share(int part, int total) {
    return static_cast<float>(part) / static_cast<float>(total);
}

int Portion(float share, int amount) {
    return static_cast<int>(share * static_cast<float>(amount));
}

}  // namespace

void RoverBlackBox::SetupRepairPoints() {
    const auto recount = [this](int) {
        int points = 0;
        for (const auto& kit : _roverRepairKit) points += kit->RPE().IsIntact() ? kit->RemainderHP().Value() : 0;
        RepairPoints.Set(points);
    };
    for (const auto& kit : _roverRepairKit) {
        // Adds to the maximum, so this must run once for a set of kits.
        _maxRepairPoints += kit->MaxHP();
        Keep(kit->RemainderHP().SubscribeToChanges(recount));
    }
    RepairPoints.Set(_maxRepairPoints);
}

int RoverBlackBox::RepairStore() const {
    int store = 0;
    for (const auto& kit : _roverRepairKit) store += kit->RemainderHP().Value();
    return store;
}

void RoverBlackBox::Repair(RoverPhysicsElement& rpe) {
    const int store = RepairStore();
    const int need = std::min(MissingHealth(rpe), store);
    if (need <= 0) return;

    // With stores of 30 and 10 and a need of 7, the shares 0.75 and 0.25 give 5 and 1 points; the
    // point left over comes from the first kit that still holds one.
    int left = need;
    const auto pay = [&](RoverPartRepairKitSpecialPhysics& kit, int points) {
        if (points < 1) return;
        kit.Repair(rpe, points);
        left -= points;
    };
    for (const auto& kit : _roverRepairKit) pay(*kit, Portion(Share(kit->RemainderHP().Value(), store), need));
    // What the rounding has left over.
    for (const auto& kit : _roverRepairKit) pay(*kit, std::min(kit->RemainderHP().Value(), left));
}

void RoverBlackBox::RepairAllEvenly() {
    Engine::OrderedMap<RoverPhysicsElement*, int> missing;
    int allMissing = 0;
    for (RoverPhysicsElement* package : Packages()) {
        // Only damaged packages enter the map, so `allMissing` is above 0 whenever the loop below
        // divides by it.
        if (MissingHealth(*package) > 0) allMissing += missing[package] = MissingHealth(*package);
    }
    const int store = RepairStore();
    // Empty kits end it here, before their shares would be divided by 0.
    if (store <= 0) return;

    for (const auto& kit : _roverRepairKit) {
        const float kitShare = Share(kit->RemainderHP().Value(), store);
        for (const auto& [package, health] : missing) {
            const int points = Portion(kitShare * Share(health, allMissing), kit->RemainderHP().Value());
            if (points >= 1) kit->Repair(*package, points);
        }
    }
}

}  // namespace Quarn::Physics
