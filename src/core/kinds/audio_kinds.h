#pragma once

#include <optional>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

/// The words in which any library asks for a sound.
namespace Quarn::Audio {

/// Interface sounds are below 200, music starts at 200, race events at 400 and the rover's own sounds at 500.
NAMED_ENUM(AudioClipsEnum, None = 0, BaseClick = 3, BackClick = 4, IncorrectAction = 5, SwitchClick = 6,
           EditorClean = 7, PutPart = 11, GetPart = 12, RotatePart = 13, PartOutOfZone = 14,
           PartToHomePositionFinish = 15, GarageChange = 16, PartUpgrade = 17, PartUpgradeFlash = 18, ClothesApply = 25,
           PauseEnable = 40, PauseDisable = 41, OpenRaceEndWindow = 42, CloudsFly = 45, ShowField = 46, LevelUp = 50,
           ScoreTick = 51, DoubleCoinsProposal = 53, AddRewardCard = 55, ChestDrop = 60, ChestOpen = 61,
           ChestSwing = 62, ChestCardFly = 63, ChestAward = 64, ChestNewPart = 65, MusicMenu = 200,
           MusicConstructor = 201, MusicRaceTerra = 205, MusicRaceDesert = 206, MusicRaceIce = 207, MusicRaceCave = 208,
           MusicRaceAcid = 209, LevelStart = 400, LevelFinish = 401, LevelFail = 402, DefaultItemCollect = 410,
           EnergyCollect = 412, CoinCollectStart = 416, BellCollectStart = 417, CheckpointCollect = 420,
           NewRecord = 422, FarmingNewRecord = 423, PilotHit = 430, IceWallObstacleHit = 431,
           IceWallObstacleDestroy = 432, RockWhoosh = 440, RockDamage = 441, RockFall = 442, RockDemolition = 444,
           PumpkingSmash = 450, AcidGeyserFx = 460, TyresSkidGround = 500, TyresSkidLiquid = 501, TyresSkidSand = 502,
           TyresSkidSnow = 503, TyresSkidAcid = 504, PartGroundHit = 512, PartLiquidHit = 513, PartSandHit = 514,
           PartSnowHit = 515, FuelLowDefault = 520, FuelLowTerra = 521, FuelLowCave = 522, FuelLowAcid = 523,
           OutOfFuel = 524, BoostActive = 525, PartBrokenExplosion = 530, PartDisconnect = 531);

/// Chooses the kind of voice that plays a sound.
enum class AudioClipTypes { Interface = 1, Music = 200, Sfx = 400, Sfx3D = 500 };

enum class SpecialAudioFX { WheelGroundHit, PartGroundHit };

/// The options of one request for a sound.
struct AudioClipConfig {
    float Volume = 1;
    /// Which clip of a sound that has several; -1 is a random one.
    int ClipListIndex = -1;
    /// When set, the sound comes from there.
    std::optional<Engine::Vec3> GlobalPosition;
};

}  // namespace Quarn::Audio
