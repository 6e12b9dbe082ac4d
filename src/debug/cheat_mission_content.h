#pragma once

#include <string>
#include <vector>

#include "debug/tester_views.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Quarn::Cheat {

/// Unlocks the campaign's missions by chapter.
class CheatMissionContent : public Engine::Component, public ILoadComponentsInScene {
public:
    static const std::vector<std::string> Chapters;

    void LoadComponentsInScene() override;
    void OnBtnClick(const Engine::Button& button);
    /// All in one call, in the order of the indexes. A chapter that the catalogue lacks throws before anything changes.
    void UnlockChapter(const std::vector<int>& chapters);
    static std::vector<std::string> GetMissions(const std::string& locationId);

    Engine::Ref<Engine::Button> BtnUnlockAll;
    std::vector<Engine::Ref<Engine::Button>> BtnUnlockChapter;

private:
    void OnCreate() override;
};

}  // namespace Quarn::Cheat
