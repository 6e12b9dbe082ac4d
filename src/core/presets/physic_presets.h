/*
 * Holds compile-time tuning numbers and nothing else: there is no function and no state, so a
 * change takes effect once the including code is built again. Whole values are int and fractions
 * are float, which decides how a formula rounds: two of the int factors divided by each other lose
 * their fraction, as 160 / 60 gives 2.
 */
#pragma once

#include "engine/base/math.h"

/// The factors that turn the catalogue's values into forces, masses and damage.
namespace Quarn::Presets::PhysicPresets {

// The y axis points up, so the downward pull is negative.
inline constexpr Engine::Vec2 DefaultGravity{0, -9.81f};

inline constexpr int WHEEL_MAX_SPEED_CONST_1 = 160;
inline constexpr int WHEEL_MAX_SPEED_CONST_2 = 60;
inline constexpr int WHEEL_POWER_CONST = 6;
inline constexpr int WHEEL_FRICTION_CONST = 5;
// Multiplying by this halves a speed and turns its direction round: 40 becomes -20.
inline constexpr float MAX_SPEED_BACK_MODIFIER = -0.5f;
inline constexpr float TURBINE_POWER_CONST = 0.043f;
inline constexpr int CHAINSAW_POWER_DAMAGE_CONST = 15;
inline constexpr int CHAINSAW_POWER_WHEEL_CONST = 10;
inline constexpr int GYROPLATFORM_POWER_CONST = 8;
inline constexpr int GYRO_POWER_CONST_1 = 25;
inline constexpr float GYRO_POWER_CONST_2 = 1.1f;
inline constexpr float GYRO_FORWARD_MODIFIER = 0.05f;
inline constexpr float GYRO_BACKWARD_MODIFIER = -1.87f;
inline constexpr int DURABILITY_MODIFIER = 7;
inline constexpr int MASS_MODIFIER = 5;
inline constexpr int DAMAGE_TEXT_MULT = 9;
inline constexpr float DAMAGE_TEXT_POWER = 0.4f;
inline constexpr float COMBINE_TIME = 0.15f;
inline constexpr float NITRO_RPM_CONST_1 = 0.02f;
inline constexpr float NITRO_RPM_CONST_2 = 1.35f;
inline constexpr float NITRO_TORQ_CONST_1 = 0.2f;
inline constexpr float NITRO_TORQ_CONST_2 = 0.7f;
inline constexpr int NITRO_DURATION = 10;
inline constexpr int NITRO_DEFLATE_DURATION = 5;
inline constexpr int NITRO_RANDOM_DIRECTION_FORCE = 750;
inline constexpr int REPAIR_KIT_VALID_SPEED = 10;
inline constexpr int EXHAUST_POWER_CONST = 28;
inline constexpr int MAX_TOVIN_SPEED_SUPER_CONST = 1500;
inline constexpr int TOVIN_BOMB_DAMAGE_PERIOD = 3;
// Exact as a float too, but as a 32-bit int it can be multiplied by 214 at most before it passes
// 2147483647.
inline constexpr int TOVIN_WHEEL_DAMAGE_CONST = 9999999;
inline constexpr float SPEED_PACK_BATTERY_ACTIVATION_ACCELERATE = 0.5f;
inline constexpr float SPEED_PACK_BATTERY_CAPACITY_BONUS_MULTIPLIER = 0.2f;
inline constexpr int SPEED_PACK_PLATFORM_FORCE = 100;
inline constexpr float SPEED_PACK_GRAVITY_HEIGHT = 0.37f;
inline constexpr int DAMAGE_TO_PUBLISH = 10;
inline constexpr float DAMAGE_TEXT_START_TORQUE = 0.005f;

}  // namespace Quarn::Presets::PhysicPresets
