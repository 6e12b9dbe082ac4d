/*
 * Declares the typed keys of the preferences store and one binding class for each value type.
 * `Corvane::PrefBinding` takes the enum, the value type and the class itself, and each class
 * supplies the hooks that move a value between a key's name and `Engine::Preferences`. A fallback
 * for the whole type comes from `DefaultValue`, while `AddDefaultValues` is the place for keys
 * that differ from it. A new value type therefore needs both an enum and a class here.
 */
#pragma once

#include <string>

#include "core/tools/pref_binding.h"

/// The typed keys of the preferences store: `BoolPlayerPref::Get(BoolPrefKey::MusicOn)`. Values are saved under their
/// members' names, so those cannot change.
namespace Quarn {

// Only `ByteDanceShared` has its number set, so the members after it count on from 4, which makes
// `SoundOn` 9 and `MusicOn` 10. Inserting a member before them shifts those numbers, though not
// the saved names.
NAMED_ENUM(BoolPrefKey, CheatMode, AgendaWindowShowDone, PayStarPass, ByteDanceShared = 4, ShowRateMe, PayFirstPack,
           PayNewPeoplePack, PayProtoPack, SoundOn, MusicOn, BellsPackFree);

/// Counts of watched adverts. The key of a crystal offer is its row's id plus 20.
NAMED_ENUM(IntPrefKey, total_reward_time = 2, starPass_ad_count, protoPack_ad_count, firstPack_ad_count,
           newPeoplePack_ad_count, crystals_ad_count_1 = 21, crystals_ad_count_2, crystals_ad_count_3,
           crystals_ad_count_4, crystals_ad_count_5, crystals_ad_count_6, crystals_ad_count_7);

NAMED_ENUM(FloatPrefKey, );

NAMED_ENUM(StringPrefKey, agenda_save_data, daily_sales_save_data, ad_sales_save_data, max_changed_mission_id,
           new_people_pack_appear_time);

class BoolPlayerPref : public Corvane::PrefBinding<BoolPrefKey, bool, BoolPlayerPref> {
    bool DefaultValue() const override { return false; }
    bool HowToGet(const std::string& keyName, const bool& defaultValue) const override {
        // The store is used through its integers here, so the default goes in as 0 or 1. Only
        // exactly 1 reads as true: a stored 2 gives false.
        return Engine::Preferences::GetInt(keyName, defaultValue) == 1;
    }
    void HowToSet(const std::string& keyName, const bool& value) override {
        Engine::Preferences::SetInt(keyName, value);
    }
    // Sound and music are registered as true because the type's own default is false, which would
    // otherwise stand for them too.
    void AddDefaultValues() override {
        AddDefault(BoolPrefKey::MusicOn, true);
        AddDefault(BoolPrefKey::SoundOn, true);
    }
};

class IntPlayerPref : public Corvane::PrefBinding<IntPrefKey, int, IntPlayerPref> {
    int DefaultValue() const override { return 0; }
    int HowToGet(const std::string& keyName, const int& defaultValue) const override {
        return Engine::Preferences::GetInt(keyName, defaultValue);
    }
    void HowToSet(const std::string& keyName, const int& value) override {
        Engine::Preferences::SetInt(keyName, value);
    }
    void AddDefaultValues() override {}
};

class FloatPlayerPref : public Corvane::PrefBinding<FloatPrefKey, float, FloatPlayerPref> {
    float DefaultValue() const override { return 0; }
    float HowToGet(const std::string& keyName, const float& defaultValue) const override {
        return Engine::Preferences::GetFloat(keyName, defaultValue);
    }
    void HowToSet(const std::string& keyName, const float& value) override {
        Engine::Preferences::SetFloat(keyName, value);
    }
    void AddDefaultValues() override {}
};

class StringPlayerPref : public Corvane::PrefBinding<StringPrefKey, std::string, StringPlayerPref> {
    std::string DefaultValue() const override { return {}; }
    std::string HowToGet(const std::string& keyName, const std::string& defaultValue) const override {
        return Engine::Preferences::GetString(keyName, defaultValue);
    }
    void HowToSet(const std::string& keyName, const std::string& value) override {
        Engine::Preferences::SetString(keyName, value);
    }
    void AddDefaultValues() override {}
};

}  // namespace Quarn
