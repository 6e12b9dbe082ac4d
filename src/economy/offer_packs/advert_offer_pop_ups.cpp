/*
 * Runs the pop-ups whose offers are earned by watching adverts. An apply click plays a video; a
 * success raises the saved counter and posts the watched event, which refreshes the pop-up, until
 * the last needed advert calls Grant. Grant pays through the offer's own function, applies the
 * answer to the player's progress and posts the granted event, on which HandleEvent swaps the
 * pop-up for the reward window. Subclasses supply the offer's record, its table row and its
 * contents, and end their UpdateUI with the base's, which writes the advert label.
 */
#include "economy/offer_packs/advert_offer_pop_ups.h"

#include "core/events/event_center.h"
#include "core/texts/translate.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/config/game_config.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/rewards/api_extension.h"
#include "data/service/local_service.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "economy/offer_packs/offer_pack_messages.h"
#include "economy/shop/ad_watch_label.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/timers/float_extension.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using Corvane::Event::EventCenter;
using Corvane::Event::EventID;
using GameCurrency::CurrencyItem;
using Lumo::LumoSdk;
using Tables::TableIapProduct;

namespace {

namespace LocalService = Backend::LocalService;

const Tables::AllTables& DesignTables() {
    return Tables::TableHelper::AllTables();
}

/// A whole number of a row's column as a currency text with the icon on the left.
std::string Amount(const std::string& column, CurrencyTypes type) {
    // The column has to begin with a whole number, as std::stoi throws on an empty or other text.
    return CurrencyItem(std::stoi(column), type).GetFormattedValue(CurrencyIconPosition::Left, 100, true);
}

// The event's id is part of the message's type and so fixed at compile time, which is why Grant
// picks the type in a switch.
template <class Message>
void PostGranted(const std::shared_ptr<BaseWindowConfig>& config) {
    EventCenter::Instance().Notice(Message{config});
}

}  // namespace

// The common flow

void AdvertOfferPopUp::OnCreate() {
    BasePopUpApply::OnCreate();
    _eventListener.emplace(*this, true);
    _eventListener->DisableAll();
}

void AdvertOfferPopUp::OnDestroy() {
    if (_eventListener.has_value()) _eventListener->Dispose();
    BasePopUpApply::OnDestroy();
}

void AdvertOfferPopUp::Open(bool isForce) {
    // Just one of the two fills runs: before opening by default, or after it for a pop-up that has
    // to be active while it makes its contents.
    if (!FillsAfterOpening()) UpdateUI();
    BasePopUpApply::Open(isForce);
    if (FillsAfterOpening()) UpdateUI();
    if (_eventListener.has_value()) _eventListener->EnableAll();
    // The hook comes before the interstitial is tried, so the star pass reports its ui_show event
    // first.
    BeforeInterstitial();
    Lumo::LumoSdkExtension::TryShowInters(LumoSdk::Instance(), _offer.inters);
}

void AdvertOfferPopUp::Close() {
    BasePopUpApply::Close();
    // Only the listening stops here. A video that ends after closing still counts or grants, as
    // its callback asks no more than whether the pop-up exists.
    if (_eventListener.has_value()) _eventListener->DisableAll();
}

std::vector<EventID> AdvertOfferPopUp::EventList() const {
    return {_offer.watched, _offer.granted};
}

void AdvertOfferPopUp::HandleEvent(EventID eventId, const std::any& data) {
    // An advert short of the last one leaves the pop-up open and only renews what it shows.
    if (eventId == _offer.watched) return UpdateUI();
    std::shared_ptr<BaseWindowConfig> config;
    // The four messages are distinct types, each made with its own event id, so at most one of
    // these casts gives a pointer and the others give null.
    if (const auto* star = std::any_cast<ActiveStarPassSuccessMessage>(&data)) config = star->RewardConfig;
    if (const auto* first = std::any_cast<BuyFirstPackSuccessMessage>(&data)) config = first->RewardConfig;
    if (const auto* newcomer = std::any_cast<BuyNewPeoplePackSuccessMessage>(&data)) config = newcomer->RewardConfig;
    if (const auto* proto = std::any_cast<BuyProtoPackSuccessMessage>(&data)) config = proto->RewardConfig;
    Close();
    UIManager::Instance()->OpenWindow(UiWindows::RewardWindow, config);
}

int AdvertOfferPopUp::Needed() const {
    // Taken from the shown row, so for the new-player pack the number changes when the countdown
    // runs out, even with some adverts already watched.
    return AdWatch::Needed(ShownRow().ProductId);
}

void AdvertOfferPopUp::UpdateUI() {
    TxtAdCount->SetText(AdWatch::Label(Needed(), IntPlayerPref::Get(_offer.counter)));
}

// Only a video that played to success moves the counter; a failed one is logged and leaves the
// count as it was.
void AdvertOfferPopUp::OnApplyClick() {
    const std::string scene(EnumName(_offer.video));
    const Ref<AdvertOfferPopUp> self(*this);
    Lumo::LumoSdkExtension::TryShowVideo(
        LumoSdk::Instance(), _offer.video,
        [self, scene] {
            Log::Info("视频广告" + scene + "播放成功");
            // The video may outlast the pop-up, and without it there is no offer to count for.
            if (!self) return;
            const int watched = IntPlayerPref::Get(self->_offer.counter);
            // With 3 needed and 1 watched, the counter becomes 2; with 2 watched, 2 + 1 is no
            // longer below 3 and this advert grants. The comparison also grants when the stored
            // count is already past the needed number.
            if (watched + 1 < self->Needed()) {
                IntPlayerPref::Set(self->_offer.counter, watched + 1, true);
                EventCenter::Instance().Notice(self->_offer.watched);
            } else {
                self->Grant();
            }
        },
        [scene] { Log::Info("视频广告" + scene + "播放失败"); });
}

void AdvertOfferPopUp::Grant() {
    // The lambda gives the transaction its scope: it ends once the answer is there, before the
    // progress changes and the messages go out.
    const Backend::ProfileAndRewardResponse answer = [this] {
        // The counter, the offer's flag and its goods reach the disk together.
        const LocalService::Transaction whole;
        IntPlayerPref::Set(_offer.counter, 0, true);
        return _offer.grant();
    }();
    // Comes before both notices, so that whoever hears them finds the goods already in the
    // progress.
    Data::CoreData::BasicUserProgress().ApplyProfileAndResponseReward(answer, true);
    const std::shared_ptr<ChestsRewardWindowConfig> config = APIExtension::ToRewardWindowConfig(answer.Rewards());
    // Goes out ahead of the granted event, which is the one that makes the open pop-up close
    // itself and show the rewards.
    EventCenter::Instance().Notice(PayCompleteMessage{GrantedRow().ProductId, _offer.action, config});
    // The default stands for the proto pack. A further offer needs a case of its own, or it would
    // post the proto pack's event, which its own pop-up doesn't listen for.
    switch (_offer.granted) {
        case EventID::ActiveStarPassSuccess: return PostGranted<ActiveStarPassSuccessMessage>(config);
        case EventID::BuyFirstPackSuccess: return PostGranted<BuyFirstPackSuccessMessage>(config);
        case EventID::BuyNewPeoplePackSuccess: return PostGranted<BuyNewPeoplePackSuccessMessage>(config);
        default: return PostGranted<BuyProtoPackSuccessMessage>(config);
    }
}

// The star pass

PopUpApplyBuyStarPass::PopUpApplyBuyStarPass()
    : AdvertOfferPopUp({Lumo::VideoScene::starPass, Lumo::IntersScene::star_pass, IntPrefKey::starPass_ad_count,
                        EventID::WatchStarPassAdSuccess, EventID::ActiveStarPassSuccess,
                        PayCompleteActionType::ActiveStarPass, &LocalService::PayStarPass}) {}

const TableIapProduct& PopUpApplyBuyStarPass::ShownRow() const {
    return AllTableExtension::GetStartPassProduct(DesignTables());
}

void PopUpApplyBuyStarPass::UpdateUI() {
    const TableIapProduct& row = ShownRow();
    // The meaning of a column depends on the product: here Arg holds crystals and Arg2 coins,
    // while the first pack keeps keycards in Arg2 and coins in Arg3.
    TxtExtraCoin->SetText(Amount(row.Arg2, CurrencyTypes::COINS));
    TxtExtraCrystals->SetText(Amount(row.Arg, CurrencyTypes::CRYSTALS));
    AdvertOfferPopUp::UpdateUI();
}

void PopUpApplyBuyStarPass::BeforeInterstitial() {
    Lumo::LumoSdkExtension::DotEvent(LumoSdk::Instance(), Lumo::ShushuEventName::ui_show,
                                     Lumo::ShushuFieldName::accessinterface_ui);
}

// The first pack

PopUpApplyBuyFirstPack::PopUpApplyBuyFirstPack()
    : AdvertOfferPopUp({Lumo::VideoScene::firstPack, Lumo::IntersScene::first_pack, IntPrefKey::firstPack_ad_count,
                        EventID::WatchFirstPackAdSuccess, EventID::BuyFirstPackSuccess,
                        PayCompleteActionType::CompleteFirstPack, &LocalService::PayFirstPack}) {}

const TableIapProduct& PopUpApplyBuyFirstPack::ShownRow() const {
    return AllTableExtension::GetFirstPackProduct(DesignTables());
}

void PopUpApplyBuyFirstPack::UpdateUI() {
    const TableIapProduct& row = ShownRow();
    // The dialog was built without a title, so the header gets its text here.
    _uiTextHeader->SetText(Translate("惊喜礼包"));
    TxtExtraCrystals->SetText(Amount(row.Arg, CurrencyTypes::CRYSTALS));
    TxtExtraKeyCard->SetText(Amount(row.Arg2, CurrencyTypes::KEYCARDS));
    TxtExtraCoin->SetText(Amount(row.Arg3, CurrencyTypes::COINS));
    AdvertOfferPopUp::UpdateUI();
}

// The new-player pack

PopUpApplyNewPeoplePack::PopUpApplyNewPeoplePack()
    : AdvertOfferPopUp({Lumo::VideoScene::newPeoplePack, Lumo::IntersScene::new_people_pack,
                        IntPrefKey::newPeoplePack_ad_count, EventID::WatchNewPeoplePackAdSuccess,
                        EventID::BuyNewPeoplePackSuccess, PayCompleteActionType::CompleteNewPeoplePack,
                        &LocalService::PayNewPeoplePack}) {}

const TableIapProduct& PopUpApplyNewPeoplePack::ShownRow() const {
    // Above zero the discount runs and its row is shown; from zero down the original row takes
    // over, and the number of adverts with it.
    return GameConfig::GetNewPeoplePackCountDown() > 0
               ? AllTableExtension::GetNewPeoplePackProduct(DesignTables())
               : AllTableExtension::GetNewPeoplePackProductOriginal(DesignTables());
}

const TableIapProduct& PopUpApplyNewPeoplePack::GrantedRow() const {
    return AllTableExtension::GetNewPeoplePackProduct(DesignTables());
}

void PopUpApplyNewPeoplePack::UpdateUI() {
    _timeTick = GameConfig::GetNewPeoplePackCountDown() > 0;
    // The time stands on a pill, which goes with it.
    TxtTimer->Owner().Parent()->SetActive(_timeTick);
    const TableIapProduct& row = ShownRow();
    _uiTextHeader->SetText(Translate(row.ProductName));
    // For an id that no part has, the icon keeps the sprite it had.
    if (const auto* part = Data::RoverPartsManager::Instance().GetPartByID(row.Arg)) {
        Icon->SetSprite(part->IconModelElement());
    }
    // The two marks exclude each other: a part not yet owned bears the ribbon, an owned one the
    // "x1".
    const bool owned = Data::CoreData::BasicUserProgress().IsRoverPartOwn(row.Arg);
    NewPartTips->SetActive(!owned);
    TxtPartCount->Owner().SetActive(owned);
    TxtPartCount->SetText("x1");
    TxtExtraCrystals->SetText(Amount(row.Arg2, CurrencyTypes::CRYSTALS));
    TxtExtraKeyCard->SetText(Amount(row.Arg3, CurrencyTypes::KEYCARDS));
    TxtExtraCoin->SetText(Amount(row.Arg4, CurrencyTypes::COINS));
    if (_timeTick) TxtTimer->SetText(FloatExtension::FormatToHMSChinese(GameConfig::GetNewPeoplePackCountDown()));
    AdvertOfferPopUp::UpdateUI();
}

void PopUpApplyNewPeoplePack::OnUpdate() {
    if (!_timeTick || !IsActive()) return;
    const float left = GameConfig::GetNewPeoplePackCountDown();
    // The first frame past the end refreshes the whole pop-up. UpdateUI then clears _timeTick and
    // hides the pill, so later frames return at the check above.
    if (left <= 0) return UpdateUI();
    TxtTimer->SetText(FloatExtension::FormatToHMSChinese(left));
}

void PopUpApplyNewPeoplePack::Close() {
    // Keeps OnUpdate idle until the next Open, whose UpdateUI sets the flag anew from the
    // countdown.
    _timeTick = false;
    AdvertOfferPopUp::Close();
}

// The proto pack

void ProtoPackPartElementUI::Initialize(const std::string& partId) {
    _partId = partId;
    if (const auto* part = Data::RoverPartsManager::Instance().GetPartByID(partId)) {
        Icon->SetSprite(part->IconModelElement());
    }
    TxtCount->SetText("x1");
}

PopUpBuyProtoPack::PopUpBuyProtoPack()
    : AdvertOfferPopUp({Lumo::VideoScene::protoPack, Lumo::IntersScene::proto_pack, IntPrefKey::protoPack_ad_count,
                        EventID::WatchProtoPackAdSuccess, EventID::BuyProtoPackSuccess,
                        PayCompleteActionType::CompleteProtoPack, &LocalService::PayProtoPack}) {}

const TableIapProduct& PopUpBuyProtoPack::ShownRow() const {
    return AllTableExtension::GetProtoPackProduct(DesignTables());
}

void PopUpBuyProtoPack::OnCreate() {
    AdvertOfferPopUp::OnCreate();
    Prefab->Owner().SetActive(false);
}

ProtoPackPartElementUI& PopUpBuyProtoPack::CreateItem() {
    Object& clone = Instantiate(Prefab->Owner(), &PartContainer->Owner());
    // The clone is made from the prefab that OnCreate hid, so it has to be turned on.
    clone.SetActive(true);
    // Build puts the element on the prefab's own object, so the clone has one to return.
    return *clone.Get<ProtoPackPartElementUI>();
}

void PopUpBuyProtoPack::UpdateUI() {
    const TableIapProduct& row = ShownRow();
    // std::exchange hands back the old value while setting the flag, so only the first fill makes
    // elements. UpdateUI runs again on each opening and each counted advert, and would otherwise
    // add the same parts once more.
    if (!std::exchange(_itemsMade, true)) {
        // The column lists part ids parted by bars: "a|b" makes two elements, a before b.
        for (const std::string& partId : Split(row.Arg, '|')) {
            ProtoPackPartElementUI& item = CreateItem();
            item.Initialize(partId);
            _items.emplace_back(item);
        }
    }
    TxtCoin->SetText(Amount(row.Arg2, CurrencyTypes::COINS));
    TxtDiamond->SetText(Amount(row.Arg3, CurrencyTypes::CRYSTALS));
    AdvertOfferPopUp::UpdateUI();
}

}  // namespace Quarn::UI
