/*
 * Drives four tester pages: balances, missions, sales and the SDK log. They share one shape: a
 * load method binds the buttons by path, OnCreate subscribes them and needs them bound, and
 * OnBtnClick compares the sender's address with the bound buttons and runs the matching change.
 * The currency and mission pages write to the player's progress, the sale page resets the managers
 * and the SDK page flips a flag of the SDK. A toast follows a change that did not throw.
 */
#include "debug/cheat_pages.h"

#include <limits>
#include <stdexcept>

#include "data/catalogue/game_locations_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "economy/advert_offers/ad_sales_manager.h"
#include "economy/agendas/agendas_manager.h"
#include "economy/sales/daily_sales_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/lumo_sdk.h"
#include "ui/widgets/canvas_group_extension.h"

namespace Quarn::Cheat {

using namespace Engine;

namespace {

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

// Fails at load, with the full path in the message, when the object found has no Button, so the
// click handlers can use the refs without null checks.
Button& ButtonAt(const Object& page, std::string_view path) {
    Button* button = FindPath(page, path).Get<Button>();
    if (!button) throw std::runtime_error(page.Path() + "/" + std::string(path) + " is no button");
    return *button;
}

/// A 32-bit signed number of digits alone; anything else throws.
int ParseCount(const std::string& text) {
    // Checking the limit after every digit keeps value far inside long long for text of any
    // length. "007" gives 7, a minus sign throws, and empty text gives 0, which Submit rules out
    // beforehand.
    long long value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') throw std::invalid_argument("not a number: " + text);
        value = value * 10 + (digit - '0');
        if (value > std::numeric_limits<int>::max()) throw std::out_of_range("past 32 bits: " + text);
    }
    return static_cast<int>(value);
}

}  // namespace

// The currency page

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
    // OnBtnClick reads the digit from the position in ButtonNum, so the buttons go in from 0 to 9
    // and old ones are cleared first.
    ButtonNum.clear();
    for (int digit = 0; digit <= 9; ++digit)
        ButtonNum.emplace_back(ButtonAt(page, Format("Layout_Middle/Btn_Num_{0}", digit)));
    CanvasGroup = page.Get<Engine::CanvasGroup>();
}

void CheatCurrencyContent::OnCreate() {
    std::vector<Ref<Button>> buttons = ButtonNum;
    buttons.insert(buttons.end(), {BtnSubmit, BtnNext, BtnBackspace});
    // Each handler keeps its own copy of the Ref; the local list ends with this method.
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
    // Adds to the end as text: 12 and then 5 reads 125. Length is left for ParseCount to judge.
    TxtCount->SetText(TxtCount->GetText() + std::to_string(digit));
}

int CheatCurrencyContent::GetCurrentCurrencyIndex() const {
    for (std::size_t i = 0; i < Currencies.size(); ++i) {
        if (Currencies[i].Type == CurrentCurrency) return static_cast<int>(i);
    }
    return -1;
}

// Throws out_of_range for an unlisted currency, as -1 turns into a huge size_t; a caller that must
// not throw tests the index first.
const CheatCurrencyContent::CurrencyData& CheatCurrencyContent::GetCurrencyData() const {
    return Currencies.at(static_cast<std::size_t>(GetCurrentCurrencyIndex()));
}

void CheatCurrencyContent::NextCurrency() {
    // Wraps round: from STARS, index 3, to 4 % 4 = 0, COINS. An unlisted currency gives -1 + 1 = 0
    // and so also moves to COINS.
    const int next = (GetCurrentCurrencyIndex() + 1) % static_cast<int>(Currencies.size());
    CurrentCurrency = Currencies[static_cast<std::size_t>(next)].Type;
    RefreshCurrencyIcon();
}

void CheatCurrencyContent::RefreshCurrencyIcon() {
    // OnEnable calls this too, so an unbound Icon is passed over rather than dereferenced.
    if (!Icon || GetCurrentCurrencyIndex() < 0) return;
    const auto found = IconsData.find(GetCurrencyData().IconName);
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
    // Missions start at 0 and keep their entry, so the result names every mission even when the
    // stars run out: 4 stars over three missions give 3, 1 and 0.
    for (const std::string& mission : missions) shares.emplace_back(mission, 0);
    int left = stars;
    for (auto& [mission, share] : shares) {
        if (left <= 0) break;
        share = std::min(left, kStarsOfAMission);
        left -= share;
    }
    // Left over once all missions hold 3: 20 stars over five missions leave 5, and the first ends
    // with 8.
    if (left > 0) {
        if (shares.empty()) throw std::out_of_range("no mission can take the stars");
        shares.front().second += left;
    }
    return shares;
}

void CheatCurrencyContent::Submit() {
    // Without this, empty text would count as 0 and clear the balance.
    if (TxtCount->GetText().empty()) return;
    try {
        DoSubmit();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the page itself shows nothing was added.
        // A tester's slip: the page stays as it was, and usable.
    }
}

void CheatCurrencyContent::DoSubmit() {
    // Everything that checks the input comes first: a bad number or a total without missions
    // throws before either write.
    const int count = ParseCount(TxtCount->GetText());
    if (CurrentCurrency == CurrencyTypes::STARS) {
        std::vector<std::string> missions;
        for (const auto& [id, mission] : Progress().CompanyMissions().Value()) missions.push_back(id);
        Data::UserProgress::ById<int> stars;
        for (const auto& [id, share] : ShareStars(missions, count)) stars.Add(id, share);
        Progress().SetMissionStar(stars);
    }
    // Stars get here as well: the missions take the shares and the balance takes the whole count.
    Progress().SetCurrency({count, CurrentCurrency});
    TesterToast("success ");
}

// The mission page

const std::vector<std::string> CheatMissionContent::Chapters{"l1", "l2", "l3", "l4", "l5"};

void CheatMissionContent::LoadComponentsInScene() {
    BtnUnlockAll = ButtonAt(Owner(), "Btn_Unlock_All");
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
    // Indexes into Chapters, which count from 0 while the button names count from 1.
    if (&button == BtnUnlockAll.Get()) return UnlockChapter({0, 1, 2, 3, 4});
    for (std::size_t chapter = 0; chapter < BtnUnlockChapter.size(); ++chapter) {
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

// Ids of all chapters are gathered before the one write, so an index outside Chapters, for which
// at() throws, changes nothing.
void CheatMissionContent::UnlockChapter(const std::vector<int>& chapters) {
    std::vector<std::string> missions;
    for (const int chapter : chapters) {
        for (std::string& mission : GetMissions(Chapters.at(static_cast<std::size_t>(chapter)))) {
            missions.push_back(std::move(mission));
        }
    }
    Progress().UnlockMissions(missions);
    TesterToast("success");
}

// The sale page

void CheatSaleContent::LoadComponentsInScene() {
    Btn_ResetAdSales = ButtonAt(Owner(), "Btn_ResetAdSales");
    Btn_ResetAgenda = ButtonAt(Owner(), "Btn_ResetAgenda");
    Btn_ResetDaily = ButtonAt(Owner(), "Btn_ResetDaily");
}

void CheatSaleContent::OnCreate() {
    // The braced list copies the refs and lasts for this loop; the lambda's copy of button is what
    // a click uses.
    for (const Ref<Button>& button : {Btn_ResetDaily, Btn_ResetAdSales, Btn_ResetAgenda}) {
        Keep(button->Clicked.Subscribe([this, button] { OnBtnClick(*button); }));
    }
}

void CheatSaleContent::OnBtnClick(const Button& button) {
    if (&button == Btn_ResetDaily.Get()) {
        // Reset comes first, so the toast is not shown if it throws.
        DailySalesManager::Instance().CheatReset();
        TesterToast("reset daily success");
    } else if (&button == Btn_ResetAdSales.Get()) {
        AdSalesManager::Instance().CheatReset();
        TesterToast("reset ad sales success");
    } else if (&button == Btn_ResetAgenda.Get()) {
        Agenda::AgendasManager::Instance().CheatReset();
        TesterToast("reset agenda success");
    }
}

// The SDK page

void CheatSdkContent::LoadComponentsInScene() {
    Btn_OpenLog = ButtonAt(Owner(), "Btn_OpenDebug");
    Btn_CloseLog = ButtonAt(Owner(), "Btn_CloseDebug");
}

void CheatSdkContent::OnCreate() {
    for (const Ref<Button>& button : {Btn_OpenLog, Btn_CloseLog}) {
        Keep(button->Clicked.Subscribe([this, button] { OnBtnClick(*button); }));
    }
}

void CheatSdkContent::OnBtnClick(const Button& button) {
    if (&button == Btn_OpenLog.Get()) {
        // LOG_MODE() returns a reference, so the assignment changes the SDK's own flag.
        Lumo::LumoSdk::LOG_MODE() = true;
        TesterToast("sdk open log success");
    } else if (&button == Btn_CloseLog.Get()) {
        Lumo::LumoSdk::LOG_MODE() = false;
        TesterToast("sdk close log");
    }
}

}  // namespace Quarn::Cheat
