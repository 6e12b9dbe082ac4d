#pragma once

#include <map>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/runtime.h"
#include "engine/storage/preferences.h"

namespace Corvane {

/// Makes the members of an enumeration typed, defaulted entries of the preferences store. `TSubClass` is the class that
/// derives from this and says how a `TValue` is stored. Reading never writes.
template <Engine::NamedEnum TEnum, class TValue, class TSubClass>
class PrefBinding {
public:
    virtual ~PrefBinding() = default;

    static TSubClass& Instance() {
        TSubClass& instance = Engine::PerRun<TSubClass>();
        PrefBinding& binding = instance;
        if (!std::exchange(binding._hasDefaults, true)) binding.AddDefaultValues();
        return instance;
    }

    static TValue Get(TEnum key) { return Binding().HowToGet(GetKeyName(key), GetDefault(key)); }
    /// `save` flushes the store at once.
    static void Set(TEnum key, const TValue& value, bool save) {
        Binding().HowToSet(GetKeyName(key), value);
        if (save) Engine::Preferences::Flush();
    }
    static bool HasKey(TEnum key) { return Engine::Preferences::Has(GetKeyName(key)); }
    static void Delete(TEnum key, bool save) {
        Engine::Preferences::Delete(GetKeyName(key));
        if (save) Engine::Preferences::Flush();
    }
    static TValue GetDefault(TEnum key) {
        const PrefBinding& binding = Binding();
        const auto own = binding._overrideValues.find(key);
        return own == binding._overrideValues.end() ? binding.DefaultValue() : own->second;
    }
    /// Such as "#key_Boolean__CheatMode". Saves depend on it, so members cannot be renamed.
    static std::string GetKeyName(TEnum key) { return Binding().Prefix() + "_" + Engine::EnumName(key); }

protected:
    /// Of the keys that have no default of their own.
    virtual TValue DefaultValue() const = 0;
    virtual TValue HowToGet(const std::string& keyName, const TValue& defaultValue) const = 0;
    virtual void HowToSet(const std::string& keyName, const TValue& value) = 0;
    virtual std::string Prefix() const { return std::string("#key_") + TypeName() + "_"; }
    virtual void AddDefault(TEnum key, TValue value) { _overrideValues[key] = std::move(value); }
    /// Calls `AddDefault` for each key with a default of its own.
    virtual void AddDefaultValues() = 0;

private:
    static PrefBinding& Binding() { return Instance(); }
    static constexpr const char* TypeName() {
        if constexpr (std::is_same_v<TValue, bool>) return "Boolean";
        if constexpr (std::is_same_v<TValue, int>) return "Int32";
        if constexpr (std::is_same_v<TValue, float>) return "Single";
        return "String";
    }

    std::map<TEnum, TValue> _overrideValues;
    bool _hasDefaults = false;
};

}  // namespace Corvane
