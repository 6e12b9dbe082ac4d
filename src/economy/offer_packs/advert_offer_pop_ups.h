#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/events/event_listener.h"
#include "data/prefs/player_prefs.h"
#include "data/service/answers.h"
#include "data/tables/table_rows.h"
#include "economy/shop/pay_complete_message.h"
#include "sdk/adverts/advert_kinds.h"
#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// An offer that the player earns by watching rewarded adverts: each advert counts, and the one that reaches the
/// needed number grants the offer once. The counter survives restarts; the grant resets it, sets the offer's flag and
/// stores the goods, all in one flush.
class AdvertOfferPopUp : public BasePopUpApply, public Corvane::Event::IHandleEvent {
public:
    void Open(bool isForce) override;
    void Close() override;
    std::vector<Corvane::Event::EventID> EventList() const override;
    void HandleEvent(Corvane::Event::EventID eventId, const std::any& data) override;

protected:
    /// What tells one offer from another.
    struct Offer {
        Lumo::VideoScene video;
        Lumo::IntersScene inters;
        IntPrefKey counter;
        Corvane::Event::EventID watched;
        Corvane::Event::EventID granted;
        PayCompleteActionType action;
        Backend::ProfileAndRewardResponse (*grant)();
    };

    explicit AdvertOfferPopUp(Offer offer) : _offer(offer) {}

    /// Lays out the dialog with the offer's picture on the left and the advert button at the bottom, and returns the
    /// room for its contents.
    Engine::UiRect& BuildOffer(const Kit::Words& title, const std::string& picture);
    /// A line of the contents, from the top.
    static Engine::Text& AddLine(Engine::UiRect& contents, std::string name, int row);

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplyClick() override;
    /// Fills the offer's contents; the base fills the advert label.
    virtual void UpdateUI();
    /// The row whose contents the pop-up shows.
    virtual const Corvane::Excel2Json::Export::TableIapProduct& ShownRow() const = 0;
    /// The row that the grant pays, whose product the shop is told of.
    virtual const Corvane::Excel2Json::Export::TableIapProduct& GrantedRow() const { return ShownRow(); }
    virtual void BeforeInterstitial() {}
    virtual bool FillsAfterOpening() const { return false; }
    int Needed() const;
    void Grant();

    Engine::Ref<Engine::Text> TxtAdCount;
    Engine::Ref<Engine::Text> TxtExtraCoin;
    Engine::Ref<Engine::Text> TxtExtraCrystals;
    Engine::Ref<Engine::Text> TxtExtraKeyCard;

private:
    Offer _offer;
    Engine::Transient<std::optional<Corvane::Event::EventListener>> _eventListener;
};

/// The star road's premium track, with coins and crystals.
class PopUpApplyBuyStarPass final : public AdvertOfferPopUp {
public:
    PopUpApplyBuyStarPass();
    static void Build(PopUpApplyBuyStarPass& window);

private:
    void UpdateUI() override;
    const Corvane::Excel2Json::Export::TableIapProduct& ShownRow() const override;
    void BeforeInterstitial() override;
};

/// Crystals, keycards and coins, once.
class PopUpApplyBuyFirstPack final : public AdvertOfferPopUp {
public:
    PopUpApplyBuyFirstPack();
    static void Build(PopUpApplyBuyFirstPack& window);

private:
    void UpdateUI() override;
    const Corvane::Excel2Json::Export::TableIapProduct& ShownRow() const override;
};

/// A part's card with currency, for fewer adverts while the newcomer's discount lasts. Both rows hold the same goods,
/// and the grant pays the discounted one.
class PopUpApplyNewPeoplePack final : public AdvertOfferPopUp {
public:
    PopUpApplyNewPeoplePack();
    static void Build(PopUpApplyNewPeoplePack& window);
    void Close() override;

private:
    void UpdateUI() override;
    void OnUpdate() override;
    const Corvane::Excel2Json::Export::TableIapProduct& ShownRow() const override;
    const Corvane::Excel2Json::Export::TableIapProduct& GrantedRow() const override;

    Engine::Ref<Engine::Text> TxtPartCount;
    Engine::Ref<Engine::Object> NewPartTips;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Text> TxtTimer;
    bool _timeTick = false;
};

/// One part of the proto pack: its picture and one card.
class ProtoPackPartElementUI final : public Engine::Component {
public:
    void Initialize(const std::string& partId);

    Engine::Ref<Engine::Text> TxtCount;
    Engine::Ref<Engine::Image> Icon;

private:
    std::string _partId;
};

/// One card of each of a few parts, with coins and crystals.
class PopUpBuyProtoPack final : public AdvertOfferPopUp {
public:
    PopUpBuyProtoPack();
    static void Build(PopUpBuyProtoPack& window);

private:
    void OnCreate() override;
    void UpdateUI() override;
    /// Its elements are made in a window that is already active.
    bool FillsAfterOpening() const override { return true; }
    const Corvane::Excel2Json::Export::TableIapProduct& ShownRow() const override;
    ProtoPackPartElementUI& CreateItem();

    Engine::Ref<Engine::UiRect> PartContainer;
    Engine::Ref<ProtoPackPartElementUI> Prefab;
    Engine::Ref<Engine::Text> TxtCoin;
    Engine::Ref<Engine::Text> TxtDiamond;
    std::vector<Engine::Ref<ProtoPackPartElementUI>> _items;
    bool _itemsMade = false;
};

}  // namespace Quarn::UI
