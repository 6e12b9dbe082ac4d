/*
 * Runs a keypad page that types a number and sets one of the player's balances to it. A click ends
 * in OnBtnClick, which edits the text of TxtCount, steps CurrentCurrency or submits; the typed
 * number lives in that text alone and is parsed at submit. LoadComponents has to run before
 * OnCreate, Show and Hide, which use the bound parts without a check.
 */
#include "debug/cheat_currency_content.h"

#include <limits>
#include <stdexcept>

#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "debug/tester_views.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/canvas_group_extension.h"

namespace Quarn::Cheat {

using namespace Engine;

namespace {

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

/// A 32-bit signed number of digits alone; anything else throws.
int ParseCount(const std::string& text) {
    // The limit is checked after each digit, so value never outgrows long long however long the
    // text is: 2147483647 passes, and 2147483648 throws at its last digit. Empty text gives 0.
    long long value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') throw std::invalid_argument("not a number: " + text);
        value = value * 10 + (digit - '0');
        if (value > std::numeric_limits<int>::max()) throw std::out_of_range("past 32 bits: " + text);
    }
    return static_cast<int>(value);
}

}  // namespace

const std::vector<CheatCurrencyContent::CurrencyData> CheatCurrencyContent::Currencies{
    {CurrencyTypes::COINS, "icon_coin"},
    {CurrencyTypes::CRYSTALS, "icon_crystal"},
    {CurrencyTypes::KEYCARDS, "icon_keycard"},
    {CurrencyTypes::STARS, "icon_star"},
};

void CheatCurrencyContent::LoadComponents() {
    const Object& page = Owner();
    BtnSubmit = ButtonAt(page, "Layout_Middle_Bottom_1/Btn_Submit");
    BtnNext = ButtonAt(page, "Layout_Middle_Bottom/Btn_Next");
    BtnBackspace = ButtonAt(page, "Layout_Middle_Bottom/Btn_BackSpace");
    Icon = FindPath(page, "Layout_Top_2/IconInfo/Icon").Get<Image>();
    TxtCount = FindPath(page, "Layout_Top_2/CurrencyCountInfo/CurrencyCountInfo_1/TxtCount").Get<Text>();
    // Position in ButtonNum is the digit itself, so a second load has to start from an empty list.
    ButtonNum.clear();
    for (int digit = 0; digit <= 9; ++digit)
        ButtonNum.emplace_back(ButtonAt(page, Format("Layout_Middle/Btn_Num_{0}", digit)));
    // The member CanvasGroup hides the type of the same name in this scope, hence the qualified
    // name.
    CanvasGroup = page.Get<Engine::CanvasGroup>();
}

void CheatCurrencyContent::OnCreate() {
    std::vector<Ref<Button>> buttons = ButtonNum;
    buttons.insert(buttons.end(), {BtnSubmit, BtnNext, BtnBackspace});
    // The lambda holds its own copy of the Ref, since the local list is gone by the time of a
    // click.
    for (const Ref<Button>& button : buttons) Keep(button->Clicked.Subscribe([this, button] { OnBtnClick(*button); }));
}

void CheatCurrencyContent::OnBtnClick(const Button& button) {
    if (&button == BtnSubmit.Get()) return Submit();
    if (&button == BtnNext.Get()) return NextCurrency();
    if (&button == BtnBackspace.Get()) {
        std::string text = TxtCount->GetText();
        if (!text.empty()) text.pop_back();
        return TxtCount->SetText(text);
    }
    for (std::size_t digit = 0; digit < ButtonNum.size(); ++digit) {
        if (&button == ButtonNum[digit].Get()) return OnBtnNumClick(static_cast<int>(digit));
    }
}

void CheatCurrencyContent::OnBtnNumClick(int digit) {
    TxtCount->SetText(TxtCount->GetText() + std::to_string(digit));
}

int CheatCurrencyContent::GetCurrentCurrencyIndex() const {
    for (std::size_t i = 0; i < Currencies.size(); ++i) {
        if (Currencies[i].Type == CurrentCurrency) return static_cast<int>(i);
    }
    return -1;
}

// With an unlisted currency the index -1 becomes a huge size_t, and at() throws out_of_range.
const CheatCurrencyContent::CurrencyData& CheatCurrencyContent::GetCurrencyData() const {
    return Currencies.at(static_cast<std::size_t>(GetCurrentCurrencyIndex()));
}

void CheatCurrencyContent::NextCurrency() {
    // From the last entry, (3 + 1) % 4 gives 0; an unlisted currency, -1, also lands on 0, the
    // first entry.
    const int next = (GetCurrentCurrencyIndex() + 1) % static_cast<int>(Currencies.size());
    CurrentCurrency = Currencies[static_cast<std::size_t>(next)].Type;
    RefreshCurrencyIcon();
}

void CheatCurrencyContent::RefreshCurrencyIcon() {
    // The index test keeps GetCurrencyData from throwing.
    if (!Icon || GetCurrentCurrencyIndex() < 0) return;
    const auto found = IconsData.find(GetCurrencyData().IconName);
    // An icon name missing from IconsData leaves the old sprite in place.
    if (found != IconsData.end()) Icon->SetSprite(found->second);
}

void CheatCurrencyContent::Show() {
    UI::CanvasGroupExtension::StateShow(*CanvasGroup);
}

void CheatCurrencyContent::Hide() {
    UI::CanvasGroupExtension::StateHide(*CanvasGroup);
}

std::vector<std::pair<std::string, int>> CheatCurrencyContent::ShareStars(const std::vector<std::string>& missions,
                                                                          int stars) {
    constexpr int kStarsOfAMission = 3;
    std::vector<std::pair<std::string, int>> shares;
    shares.reserve(missions.size());
    for (const std::string& mission : missions) shares.emplace_back(mission, 0);
    int left = stars;
    for (auto& [mission, share] : shares) {
        if (left <= 0) break;
        share = std::min(left, kStarsOfAMission);
        left -= share;
    }
    // Ten stars over two missions: 3 and 3, then the 4 left raise the first to 7, so the shares
    // still add up to 10.
    if (left > 0) {
        if (shares.empty()) throw std::out_of_range("no mission can take the stars");
        shares.front().second += left;
    }
    return shares;
}

void CheatCurrencyContent::Submit() {
    // Empty text would parse as 0 and wipe the balance; a typed 0 still goes through.
    if (TxtCount->GetText().empty()) return;
    try {
        DoSubmit();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the page itself shows nothing was added.
        // A tester's slip: the page stays as it was, and usable.
    }
}

void CheatCurrencyContent::DoSubmit() {
    // Parsing and sharing come before the first write, so a failure in either leaves the progress
    // untouched.
    const int count = ParseCount(TxtCount->GetText());
    if (CurrentCurrency == CurrencyTypes::STARS) {
        std::vector<std::string> missions;
        for (const auto& [id, mission] : Progress().CompanyMissions().Value()) missions.push_back(id);
        Data::UserProgress::ById<int> stars;
        for (const auto& [id, share] : ShareStars(missions, count)) stars.Add(id, share);
        Progress().SetMissionStar(stars);
    }
    Progress().SetCurrency({count, CurrentCurrency});
    TesterToast("success ");
}

}  // namespace Quarn::Cheat
