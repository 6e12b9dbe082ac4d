#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/kinds/currency_types.h"
#include "debug/tester_views.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

/// The tester pages of the panel's modify view. Each change goes through the player's progress and the managers as an
/// ordinary one does, so it is stored at once and the screens follow it; each result is a toast.
namespace Quarn::Cheat {

/// Sets a balance to a typed number. Stars are also shared out over the missions, whose sum they are.
class CheatCurrencyContent : public Engine::Component {
public:
    struct CurrencyData {
        CurrencyTypes Type;
        std::string IconName;
    };
    static const std::vector<CurrencyData> Currencies;

    /// Binds the parts by their paths; the page is not one of the views that take part in the interface.
    void LoadComponents();
    void OnBtnClick(const Engine::Button& button);
    void OnBtnNumClick(int digit);
    void NextCurrency();
    /// Whatever fails in it (a number past 32 bits, no mission to take the stars) is dropped without a toast.
    void Submit();
    void RefreshCurrencyIcon();
    /// -1 when the current currency is not listed.
    int GetCurrentCurrencyIndex() const;
    const CurrencyData& GetCurrencyData() const;
    void Show();
    void Hide();
    /// The stars of each mission for a total: 3 each in order, and what is left over to the first. Throws for stars
    /// that no mission can take.
    static std::vector<std::pair<std::string, int>> ShareStars(const std::vector<std::string>& missions, int stars);

    Engine::Ref<Engine::Button> BtnSubmit;
    Engine::Ref<Engine::Button> BtnNext;
    Engine::Ref<Engine::Button> BtnBackspace;
    Engine::Ref<Engine::Image> Icon;
    std::vector<Engine::Ref<Engine::Button>> ButtonNum;
    Engine::Ref<Engine::Text> TxtCount;
    /// By icon name.
    std::map<std::string, Engine::Sprite> IconsData;
    Engine::Ref<Engine::CanvasGroup> CanvasGroup;
    CurrencyTypes CurrentCurrency = CurrencyTypes::COINS;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshCurrencyIcon(); }
    void DoSubmit();
};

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

/// Restarts the daily sales, the advert offers and the agendas at once.
class CheatSaleContent : public Engine::Component, public ILoadComponentsInScene {
public:
    void LoadComponentsInScene() override;
    void OnBtnClick(const Engine::Button& button);

    Engine::Ref<Engine::Button> Btn_ResetDaily;
    Engine::Ref<Engine::Button> Btn_ResetAdSales;
    Engine::Ref<Engine::Button> Btn_ResetAgenda;

private:
    void OnCreate() override;
};

/// Turns the publisher facade's log on and off for the rest of the run.
class CheatSdkContent : public Engine::Component, public ILoadComponentsInScene {
public:
    void LoadComponentsInScene() override;
    void OnBtnClick(const Engine::Button& button);

    Engine::Ref<Engine::Button> Btn_OpenLog;
    Engine::Ref<Engine::Button> Btn_CloseLog;

private:
    void OnCreate() override;
};

}  // namespace Quarn::Cheat
