#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/kinds/currency_types.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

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

}  // namespace Quarn::Cheat
