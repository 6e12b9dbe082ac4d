/*
 * Fills the widgets of the agenda screen from the state handed to them and turns taps into calls
 * on AgendasManager. A row or gift box keeps just enough of its last SetCom to answer a later tap,
 * so SetCom has to come first. A box that cannot be claimed sends ShowAgendaGiftDetailMessage,
 * which AgendaWindow hands to the bubble's Show. Both Show overloads refill the bubble from a pool
 * of currency views, choose a skin picture and end in ShowBubble, which places it.
 */
#include "ui/menus/agendas/agenda_views.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/events/event_center.h"
#include "core/texts/text_presets.h"
#include "data/catalogue/game_location_data_item.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "economy/agendas/agendas_manager.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

using Agenda::AgendaGiftState;
using Agenda::AgendasManager;
using Agenda::AgendaState;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

const Tables::AllTables& Design() {
    return Tables::TableHelper::AllTables();
}

/// The texts exist for the three kinds that a period draws; the tag is `prefix` and the kind in lower case.
std::string KindTag(const Tables::TableAgenda& row, const std::string& prefix) {
    switch (AllTableExtension::ToTaskTypes(row)) {
        case TaskTypes::CompleteMission: return prefix + "completemission";
        case TaskTypes::FullHealth: return prefix + "fullhealth";
        case TaskTypes::TimeMission: return prefix + "timemission";
        default: throw std::runtime_error("未处理的类型");
    }
}

/// "Verdance Mission 3": the planet and the mission's place on it, counted from 1.
std::string MissionName(const std::string& missionId) {
    const auto& locations = Data::GameLocationsManager::Instance();
    const auto* location = locations.GetLocationByMissionID(missionId);
    const std::string planet = location ? GetLocalization("location_name_" + location->ID()) : std::string();
    return planet + " " + GetLocalization(InGameText::MISSION_LABEL) + " " +
           std::to_string(locations.GetPositionInLocation(missionId));
}

/// The primary pointer's release covers the mouse; a first touch that ends covers a finger.
bool FirstTouchEnded() {
    const auto& touches = Input::Touches();
    return !touches.empty() && touches.front().ended;
}

/// Between the bubble and the edge of its parent.
constexpr float kBubbleMargin = 24;

}  // namespace

void CurrencyView::Init(std::pair<CurrencyTypes, int> pair) {
    _image->SetSprite(SpriteHelperUI::GetRewardSpriteSmallPack(pair.first));
    if (_shine) _shine->SetColor(SpriteHelperUI::GetCurrencyColor(pair.first));
    _count->SetText(std::to_string(pair.second));
}

void AgendaView::OnCreate() {
    _clicks += ButtonGo->Clicked.Subscribe([this] { OnBtnClick(false); });
    _clicks += ButtonClaim->Clicked.Subscribe([this] { OnBtnClick(true); });
}

void AgendaView::SetCom(AgendaState state) {
    _agendaID = state.AgendaID;
    const Tables::TableAgenda& row = Design().FindTableAgendaById(state.AgendaID);
    _title->SetText(GetLocalization(KindTag(row, "agenda_name_")));
    _description->SetText(GetLocalization(KindTag(row, "agenda_details_"), MissionName(row.MissionId), row.Timer));
    _rewardTitle->SetText(GetLocalization(InGameText::REWARD));
    _medals->SetText(std::to_string(row.Medals));

    // One currency is shown at most, tried in the order keycards, coins, crystals: a row with 2
    // keycards and 500 coins shows the 2 keycards.
    std::optional<GameCurrency::CurrencyItem> pay;
    if (row.Keycard > 0) {
        pay.emplace(row.Keycard, CurrencyTypes::KEYCARDS);
    } else if (row.Coins > 0) {
        pay.emplace(row.Coins, CurrencyTypes::COINS);
    } else if (row.Crystals > 0) {
        pay.emplace(row.Crystals, CurrencyTypes::CRYSTALS);
    }
    if (pay) _currency->SetText(pay->GetFormattedValue(CurrencyIconPosition::Right, 100, true));

    const bool unlocked = Data::CoreData::BasicUserProgress().IsMissionUnlocked(row.MissionId);
    // The layout puts these in one place, so no two may show together. The last two lines test
    // IsComplete without IsClaim, so they count on a claimed task being complete too.
    _checkMark->SetActive(state.IsClaim);
    ButtonClaim->Owner().SetActive(state.IsComplete && !state.IsClaim);
    ButtonGoCanvasGroup->Owner().SetActive(!state.IsComplete && unlocked);
    UnlockMissionTips->SetActive(!state.IsComplete && !unlocked);
}

void AgendaView::OnBtnClick(bool isClaim) {
    AgendasManager& agendas = AgendasManager::Instance();
    if (isClaim) {
        agendas.ClaimAgendaReward(_agendaID);
    } else {
        agendas.Go(Design().FindTableAgendaById(_agendaID).MissionId);
    }
}

void AgendaGiftView::OnCreate() {
    _clicks += _button->Clicked.Subscribe([this] { OnBtnClick(); });
}

void AgendaGiftView::OnDestroy() {
    _clicks.Clear();
    _glowTween.Kill();
}

void AgendaGiftView::SetCom(AgendaGiftState state, int currentMedals, bool isBig) {
    _state = state;
    _currentMedals = currentMedals;
    // A box is filled again whenever the agendas change, so an earlier pulse is stopped before
    // another may start. CanClaim reads the two fields set above, hence their place at the top.
    _glowTween.Kill();
    Glow->SetActive(CanClaim());
    if (!_state.IsClaim && _currentMedals >= _state.NeedMedals) PlayGlow();
    TipsClaim->SetActive(CanClaim());

    _giftImage->SetSprite(isBig ? _bigGift : _smallGift);
    _glow->SetColor(isBig ? _bigGlowColor : _smallGlowColor);
    const Vec2 glow = isBig ? _bigGlowScale : _smallGlowScale;
    _glow->Owner().SetLocalScale(Vec3(glow.x, glow.y, 1));
    const float gift = isBig ? 1.5f : 1.0f;
    _giftImage->Owner().SetLocalScale(Vec3(gift, gift, 1));
    _checkMark->SetActive(_state.IsClaim);
}

void AgendaGiftView::PlayGlow() {
    // The glow breathes round its own size for as long as the box can be claimed.
    Image& glow = *_glow;
    // It climbs from 0.45 to 1 in 0.8 seconds and returns in the next 0.8. It has no end of its
    // own: SetCom, OnDisable or OnDestroy has to kill it.
    _glowTween = Tweens::Value(glow, 0.45f, 1.0f, 0.8f, [&glow](float alpha) { glow.SetAlpha(alpha); })
                     .SetEase(Ease::InOutSine)
                     .SetLoops(-1, LoopType::Yoyo);
}

void AgendaGiftView::OnBtnClick() {
    // The exact amount is enough: with 10 needed, 9 medals open the bubble and 10 claim. A claimed
    // box goes back to opening the bubble.
    if (_state.IsClaim || _currentMedals < _state.NeedMedals) {
        Corvane::Event::EventCenter::Instance().Notice(
            ShowAgendaGiftDetailMessage{.State = _state, .Position = TopNode->Owner().Position()});
        return;
    }
    AgendasManager::Instance().ClaimAgendaGift(_state.RewardID);
}

void AgendaGiftRewardView::Initialize(CanvasGroup& blockRaycast, CustomButton& btnClose) {
    BlockRaycast = blockRaycast;
    BtnClose = btnClose;
    // Without this a second call would leave the earlier button's click hiding the bubble as well.
    _closeClick.Clear();
    _closeClick += btnClose.Clicked.Subscribe([this] { Hide(); });
    BlockRaycast->Owner().SetActive(false);
}

// Each view handed out is noted in _currencyItems, which is how ReleaseCurrencyViews finds it
// again.
CurrencyView& AgendaGiftRewardView::TakeCurrencyView() {
    CurrencyView* view = nullptr;
    if (!_currencyViewPool.empty()) {
        view = _currencyViewPool.back().Get();
        _currencyViewPool.pop_back();
    } else {
        view = &Instantiate(*_currencyTemplate, &_container->Owner());
        view->Owner().SetLocalPosition(Vec3(0));
        view->Owner().SetLocalRotation(Quat(1, 0, 0, 0));
        view->Owner().SetLocalScale(1.0f);
    }
    view->Owner().SetName("Currency");
    view->Owner().SetActive(true);
    _currencyItems.emplace_back(*view);
    return *view;
}

// Has to run before a refill, or the amounts of the previous gift would stay beside the new ones.
void AgendaGiftRewardView::ReleaseCurrencyViews() {
    for (const auto& view : _currencyItems) {
        view->Owner().SetActive(false);
        _currencyViewPool.push_back(view);
    }
    _currencyItems.clear();
}

void AgendaGiftRewardView::ShowSkin(const std::vector<std::string>& skins) {
    const auto& catalogue = Data::SkinsManager::Instance();
    const Data::DataItem::RoverPilotSkinDataItem* shown = nullptr;
    for (const auto& id : skins) {
        const auto* skin = catalogue.Find(id);
        if (!skin) continue;
        // The first skin the catalogue knows stands in until a helm turns up: two skins without a
        // helm show the first, and a helm in second place wins. Unknown ids are passed over.
        if (!shown) shown = skin;
        if (skin->SkinClothes() == SkinPartClothes::Helm) {
            shown = skin;
            break;
        }
    }
    _pilotSkinContainer->SetActive(shown != nullptr);
    if (!shown) return;
    const auto& parts = shown->GetSkinPartDataItem();
    // The first part's picture is preferred; with no parts, or no sprite under that name, the
    // skin's icon takes over.
    const Sprite part = parts.empty() ? Sprite() : Sprite::Find(parts.front().Model);
    _pilotSkin->SetSprite(part ? part : Sprite::Find(shown->Icon()));
}

void AgendaGiftRewardView::ShowBubble(Vec3 position) {
    Owner().SetPosition(position);
    // A box at the end of the bar would push the bubble off the screen: it moves in, and its point stays on the box.
    UiRect& rect = *Owner().Get<UiRect>();
    // How far the bubble's middle may go from the parent's middle, where the layout anchors it. In
    // a parent 1920 wide a bubble of 520 has 960 - 260 - 24 = 676. std::clamp needs this not to be
    // negative, so that bubble needs a parent at least 568 wide.
    const float room = Owner().Parent()->Get<UiRect>()->Width() / 2 - rect.Width() / 2 - kBubbleMargin;
    const Vec2 at = rect.AnchoredPosition();
    const float x = std::clamp(at.x, -room, room);
    rect.SetAnchoredPosition({x, at.y});
    // With a room of 676 and a box at 800, the bubble stops at 676 and the arrow moves 124 to the
    // right.
    _arrow->SetAnchoredPosition({at.x - x, _arrow->AnchoredPosition().y});
    Owner().SetActive(true);
    // OnEnable does this as well, but it does not run when the bubble is already active.
    if (BlockRaycast) BlockRaycast->Owner().SetActive(true);
    // The release that opened the bubble can still be seen by OnUpdate in the same frame and would
    // close it at once.
    _showThisFrame = true;
}

void AgendaGiftRewardView::Show(const AgendaGiftState& state, Vec3 position) {
    Owner().SetPosition(position);
    ReleaseCurrencyViews();
    const Tables::TableAdgendaRewardItem& row = Design().FindTableAdgendaRewardItemById(state.RewardID);
    // Each new view goes first, so coins, keycards, crystals read crystals, keycards, coins.
    const std::pair<CurrencyTypes, int> amounts[] = {{CurrencyTypes::COINS, row.Coins},
                                                     {CurrencyTypes::KEYCARDS, row.Keycards},
                                                     {CurrencyTypes::CRYSTALS, row.Crystals}};
    for (const auto& amount : amounts) {
        if (amount.second <= 0) continue;
        CurrencyView& view = TakeCurrencyView();
        // Pooled views keep the place they last had, so moving each to the front makes the order
        // depend on this loop alone. With 500 coins, no keycards and 20 crystals the bubble reads
        // crystals, coins.
        view.Owner().SetSiblingIndex(0);
        view.Init(amount);
    }
    _container->Owner().SetActive(!_currencyItems.empty());
    ShowSkin(row.Skins.Names);
    // Otherwise the other Show could take a bundle shown before this gift for the one on screen
    // and hide the bubble.
    _lastReward.reset();
    ShowBubble(position);
}

void AgendaGiftRewardView::Show(const Data::CompositeResource& reward, Vec3 position) {
    // Hide keeps _lastReward, so the bundle alone does not tell: IsShown lets the same bundle open
    // again after closing.
    if (IsShown() && _lastReward && *_lastReward == reward) {
        Hide();
        return;
    }
    // An active bubble gets no OnEnable from ShowBubble, so the opening animation is started here.
    if (IsShown()) _animation->StartOpenAnimation();
    _lastReward = reward;
    ReleaseCurrencyViews();
    for (const auto& [type, amount] : reward.CurrencyItems()) TakeCurrencyView().Init({type, amount});
    _container->Owner().SetActive(!reward.CurrencyItems().empty());
    ShowSkin(reward.PilotSkins());
    ShowBubble(position);
}

// Turning the bubble off brings OnDisable, which drops the blocker. The second line covers a
// bubble that was inactive already, as when AgendaWindow::OnCreate calls this.
void AgendaGiftRewardView::Hide() {
    Owner().SetActive(false);
    if (BlockRaycast) BlockRaycast->Owner().SetActive(false);
}

std::vector<std::pair<CurrencyTypes, int>> AgendaGiftRewardView::ShownCurrencies() const {
    std::vector<std::pair<CurrencyTypes, int>> shown;
    // The children are walked because their order is the one on screen, while _currencyItems is in
    // the order the views were taken.
    for (const Object* child : _container->Owner().Children()) {
        if (!child->IsActive()) continue;
        for (const auto& view : _currencyItems) {
            if (&view->Owner() != child) continue;
            // A view stores no type, so the type is found again by comparing sprites. The count
            // reads back the plain number that Init wrote.
            shown.emplace_back(CurrencyTypes::COINS, std::stoi(view->_count->GetText()));
            const Sprite sprite = view->_image->GetSprite();
            for (const CurrencyTypes type : {CurrencyTypes::COINS, CurrencyTypes::KEYCARDS, CurrencyTypes::CRYSTALS}) {
                if (SpriteHelperUI::GetRewardSpriteSmallPack(type) == sprite) shown.back().first = type;
            }
        }
    }
    return shown;
}

void AgendaGiftRewardView::OnEnable() {
    _animation->StartOpenAnimation();
    if (!BlockRaycast) return;
    BlockRaycast->Owner().SetActive(true);
    BlockRaycast->SetAlpha(1);
    BlockRaycast->SetBlocksPointers(true);
}

void AgendaGiftRewardView::OnDisable() {
    if (BlockRaycast) BlockRaycast->Owner().SetActive(false);
}

void AgendaGiftRewardView::OnUpdate() {
    if (!_showThisFrame && (Input::WasPointerReleased() || FirstTouchEnded())) Hide();
    _showThisFrame = false;
}

}  // namespace Quarn::UI
