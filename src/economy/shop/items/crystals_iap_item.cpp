/*
 * Sells a crystal pack for watched adverts. SetCom shows a table row and keeps its id; a click
 * asks for an advert, and its success leads to OnWatched, which either raises the stored counter
 * or pays through AddCrystals. The row and the counter are looked up again by the id each time, so
 * SetCom has to come before a click.
 */
#include "economy/shop/items/crystals_iap_item.h"

#include "core/events/event_center.h"
#include "core/texts/translate.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/rewards/api_extension.h"
#include "data/service/local_service.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "economy/shop/ad_watch_label.h"
#include "economy/shop/pay_complete_message.h"
#include "engine/base/log.h"
#include "sdk/lumo_sdk_extension.h"

namespace Quarn::UI {

using namespace Engine;
namespace LocalService = Backend::LocalService;

namespace {

constexpr Lumo::VideoScene kScene = Lumo::VideoScene::crystalsPack;

}  // namespace

void CrystalsIAPItem::OnCreate() {
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnClick(); }));
}

void CrystalsIAPItem::SetCom(const Tables::TableIapProduct& row) {
    _tableId = row.Id;
    // Reads the counter by `_tableId`, so the id is set first.
    ShowLabel();
    TxtDesc->SetText(row.Arg);
    Lab->SetActive(!row.Lab.empty());
    TxtLab->SetText(row.Lab.empty() ? std::string{} : Translate(row.Lab));
    if (const auto sprite = Icons.Get(row.Arg2)) {
        Icon->SetSprite(*sprite);
        Icon->SetEnabled(true);
    } else {
        Icon->SetEnabled(false);
    }
    // The look's index is the number in Arg3; one outside the effect's looks leaves the look as it
    // was.
    Effect->ShowEffect(APIExtension::ParseAmount(row.Arg3));
}

void CrystalsIAPItem::ShowLabel() {
    TxtBtnBuy->SetText(
        AdWatch::Label(AdWatch::CrystalsNeeded(_tableId), IntPlayerPref::Get(AdWatch::CrystalsCounter(_tableId))));
}

void CrystalsIAPItem::OnBtnClick() {
    if (_isWatching) return;
    Lumo::LumoSdk& sdk = Lumo::LumoSdk::Instance();
    // Without an advert the facade only shows its toast and answers neither way, so nothing may wait for it.
    if (!sdk.GetVideoFlag()) {
        Lumo::LumoSdkExtension::TryShowVideo(sdk, kScene, {});
        return;
    }
    // Set before the request, so that an answer arriving during the call clears the flag and is
    // not overwritten by it.
    _isWatching = true;
    // The item may be destroyed while the advert plays, so the callbacks hold this reference and
    // test it rather than use `this`.
    const Ref<CrystalsIAPItem> self(*this);
    Lumo::LumoSdkExtension::TryShowVideo(
        sdk, kScene,
        [self] {
            if (!self) return;
            // Cleared before the reward is handled, so that an exception in OnWatched cannot leave
            // the button ignoring clicks.
            self->_isWatching = false;
            Log::Info(std::string("视频广告") + EnumName(kScene) + "播放成功");
            self->OnWatched();
        },
        [self] {
            Log::Info(std::string("视频广告") + EnumName(kScene) + "播放失败");
            if (self) self->_isWatching = false;
        });
}

void CrystalsIAPItem::OnWatched() {
    const Tables::TableIapProduct& row = Tables::TableHelper::AllTables().FindTableIapProductById(_tableId);
    const IntPrefKey counter = AdWatch::CrystalsCounter(_tableId);
    const int watched = IntPlayerPref::Get(counter);
    // With 3 adverts needed, a stored 1 becomes 2 and nothing is paid; at a stored 2 the sum 3 is
    // no longer below 3, so this advert pays.
    if (watched + 1 < AdWatch::CrystalsNeeded(_tableId)) {
        IntPlayerPref::Set(counter, watched + 1, true);
    } else {
        AddCrystals(row.ProductId, APIExtension::ParseAmount(row.Arg));
    }
    ShowLabel();
}

void CrystalsIAPItem::AddCrystals(const std::string& productId, int count) {
    std::shared_ptr<RewardWindowConfig> config;
    Backend::ProfileAndRewardResponse answer;
    {
        // The counter starts again only with the crystals paid, so that a crash can neither lose nor repeat them.
        const LocalService::Transaction whole;
        IntPlayerPref::Set(AdWatch::CrystalsCounter(_tableId), 0, true);
        answer = LocalService::ReceiveIAPCurrencyItem(CurrencyTypes::CRYSTALS, count, config);
    }
    // The progress takes the answer before the notice goes out, so listeners that read it find the
    // reward already applied.
    Data::CoreData::BasicUserProgress().ApplyProfileAndResponseReward(answer, true);
    Corvane::Event::EventCenter::Instance().Notice(
        PayCompleteMessage{productId, PayCompleteActionType::AddCrystals, config});
}

}  // namespace Quarn::UI
