#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/profile/rover_data_model_element.h"
#include "engine/reactive/observable.h"

namespace Quarn::Data {

/// What belongs to the device and not to the player's progress. The settings live in the preferences store, and reach
/// the disk with its next flush.
class UserProfile {
public:
    using RoverModel = std::vector<DataItem::RoverDataModelElement>;

    /// The construction that the garage hands to the race. Absent until the garage has loaded the stored rover.
    Engine::Observable<std::optional<RoverModel>> RoverDataModel;

    bool IsEffectsMute() const;
    void SetIsEffectsMute(bool value);
    bool IsMusicMute() const;
    void SetIsMusicMute(bool value);
    /// Whether ghosts race. The only switch that starts on.
    bool IsReplaysOn() const;
    void SetIsReplaysOn(bool value);
    bool IsVibrationActive() const;
    void SetIsVibrationActive(bool value);

    std::string LocalizationHash() const;
    void SetLocalizationHash(const std::string& value);
    /// Empty until the player has chosen one.
    std::string PrefLanguage() const;
    void SetPrefLanguage(const std::string& value);
    std::string GameConfigHash() const;
    void SetGameConfigHash(const std::string& value);
    /// The text of the game configuration that was loaded last.
    std::string GameConfigJSON() const;
    void SetGameConfigJSON(const std::string& value);
};

}  // namespace Quarn::Data
