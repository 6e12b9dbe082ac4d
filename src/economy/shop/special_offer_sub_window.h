#pragma once

#include <optional>

#include "core/events/event_listener.h"
#include "economy/shop/items/special_offer_items.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// The special offers at the head of the shop: the star pass, the sport pack, and the first, new-player and proto packs
/// while they are still to be had. Each refreshes when its offer is granted or an advert for it is watched.
class SpecialOfferSubWindow final : public Engine::Component, public Corvane::Event::IHandleEvent {
public:
    void Open();
    /// It stays visible; it only stops listening.
    void Close();
    void UpdateUI();
    void UpdateStarPassUI();
    void UpdateSportPackUI();
    void UpdateFirstPackUI();
    void UpdateNewPeoplePackUI();
    void UpdateProtoPackUI();

    std::vector<Corvane::Event::EventID> EventList() const override;
    void HandleEvent(Corvane::Event::EventID eventId, const std::any& data) override;

    bool IsActive = false;
    Engine::Ref<Engine::Text> TextHeader;
    Engine::Ref<StarPassIAPItem> StarPassItem;
    Engine::Ref<SportPackIAPItem> SportPackIapItem;
    Engine::Ref<FirstPackIAPItem> FirstPackIapItem;
    Engine::Ref<NewPeoplePackIAPItem> NewPeoplePackIapItem;
    Engine::Ref<PrototypeIAPItem> PrototypeIapItem;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Transient<std::optional<Corvane::Event::EventListener>> _listener;
};

}  // namespace Quarn::UI
