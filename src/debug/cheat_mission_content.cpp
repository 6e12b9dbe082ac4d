/*
 * Gathers the mission ids of one or of all five chapters and unlocks them in a single call on the
 * player's progress. LoadComponentsInScene binds the buttons, OnCreate subscribes them and so has
 * to come second, and OnBtnClick turns the clicked button into chapter indexes for UnlockChapter.
 */
#include "debug/cheat_mission_content.h"

#include "data/catalogue/game_locations_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"

namespace Quarn::Cheat {

using namespace Engine;

const std::vector<std::string> CheatMissionContent::Chapters{"l1", "l2", "l3", "l4", "l5"};

void CheatMissionContent::LoadComponentsInScene() {
    BtnUnlockAll = ButtonAt(Owner(), "Btn_Unlock_All");
    // Buttons are numbered from 1 but stored from 0: Btn_Unlock_Chapter_3 sits at index 2, which
    // is "l3" in Chapters.
    BtnUnlockChapter.clear();
    for (int chapter = 1; chapter <= 5; ++chapter) {
        BtnUnlockChapter.emplace_back(ButtonAt(Owner(), Format("Layout_Top_2/Btn_Unlock_Chapter_{0}", chapter)));
    }
}

void CheatMissionContent::OnCreate() {
    std::vector<Ref<Button>> buttons = BtnUnlockChapter;
    buttons.push_back(BtnUnlockAll);
    for (const Ref<Button>& button : buttons) Keep(button->Clicked.Subscribe([this, button] { OnBtnClick(*button); }));
}

void CheatMissionContent::OnBtnClick(const Button& button) {
    if (&button == BtnUnlockAll.Get()) return UnlockChapter({0, 1, 2, 3, 4});
    for (std::size_t chapter = 0; chapter < BtnUnlockChapter.size(); ++chapter) {
        // The braces make a list of that one index.
        if (&button == BtnUnlockChapter[chapter].Get()) return UnlockChapter({static_cast<int>(chapter)});
    }
}

std::vector<std::string> CheatMissionContent::GetMissions(const std::string& locationId) {
    std::vector<std::string> missions;
    for (const auto* mission : Data::GameLocationsManager::Instance().GetGameItemByID(locationId).CompanyMissions()) {
        missions.push_back(mission->ID());
    }
    return missions;
}

void CheatMissionContent::UnlockChapter(const std::vector<int>& chapters) {
    std::vector<std::string> missions;
    for (const int chapter : chapters) {
        // GetMissions returns a list of its own, so its strings can be moved out.
        for (std::string& mission : GetMissions(Chapters.at(static_cast<std::size_t>(chapter)))) {
            missions.push_back(std::move(mission));
        }
    }
    Data::CoreData::BasicUserProgress().UnlockMissions(missions);
    TesterToast("success");
}

}  // namespace Quarn::Cheat
