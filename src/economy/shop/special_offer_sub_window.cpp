/*
 * Shows or hides the special offer cards according to the player's progress and the game's
 * configuration. Opening starts the event listener and redraws all the cards; from then until
 * closing, a purchase or a watched advert redraws only the card it concerns. The events serve
 * purely as a signal, since each update asks for the current state or leaves that to the card.
 */
#include "economy/shop/special_offer_sub_window.h"

#include "core/texts/text_presets.h"
#include "data/config/game_config.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/ui/layout.h"

namespace Quarn::UI {

using Corvane::Event::EventID;

void SpecialOfferSubWindow::OnCreate() {
    _listener.emplace(*this, true);
    _listener->DisableAll();
}

void SpecialOfferSubWindow::OnDestroy() {
    if (_listener.has_value()) _listener->Dispose();
    _listener.reset();
}

void SpecialOfferSubWindow::Open() {
    if (IsActive) return;
    IsActive = true;
    Owner().SetActive(true);
    TextHeader->SetText(Presets::TextPresets::GetLocalization(Presets::InGameText::SPECIAL_OFFER));
    // Events sent while the shop was closed were not heard; the full update after this catches up
    // with them.
    if (_listener.has_value()) _listener->EnableAll();
    UpdateUI();
}

void SpecialOfferSubWindow::Close() {
    if (!IsActive) return;
    IsActive = false;
    if (_listener.has_value()) _listener->DisableAll();
}

void SpecialOfferSubWindow::UpdateUI() {
    UpdateStarPassUI();
    UpdateSportPackUI();
    UpdateFirstPackUI();
    UpdateNewPeoplePackUI();
    UpdateProtoPackUI();
    // The strip measures each section by its items, all at once.
    if (Engine::Object* strip = Owner().Parent()) Engine::Layout::RebuildNow(*strip);
}

void SpecialOfferSubWindow::UpdateStarPassUI() {
    if (Data::CoreData::BasicUserProgress().HasStarPass()) {
        StarPassItem->SwitchOff();
    } else {
        StarPassItem->SwitchOn();
    }
}

// No condition here switches this card off; what it shows is left to the item itself.
void SpecialOfferSubWindow::UpdateSportPackUI() {
    SportPackIapItem->UpdateUI();
}

void SpecialOfferSubWindow::UpdateFirstPackUI() {
    if (GameConfig::FirstPackIsValid()) {
        FirstPackIapItem->SwitchOn();
    } else {
        FirstPackIapItem->SwitchOff();
    }
}

void SpecialOfferSubWindow::UpdateNewPeoplePackUI() {
    if (GameConfig::NewPeoplePackIsValid()) {
        NewPeoplePackIapItem->SwitchOn();
    } else {
        NewPeoplePackIapItem->SwitchOff();
    }
}

void SpecialOfferSubWindow::UpdateProtoPackUI() {
    if (GameConfig::ProtoPackIsValid()) {
        PrototypeIapItem->SwitchOn();
    } else {
        PrototypeIapItem->SwitchOff();
    }
}

// Each event here needs its own case in HandleEvent, which drops the others; one added in only one
// of the two places has no effect.
std::vector<EventID> SpecialOfferSubWindow::EventList() const {
    return {EventID::ActiveStarPassSuccess,       EventID::WatchStarPassAdSuccess,  EventID::BuySportPackSuccess,
            EventID::BuyFirstPackSuccess,         EventID::WatchFirstPackAdSuccess, EventID::BuyNewPeoplePackSuccess,
            EventID::WatchNewPeoplePackAdSuccess, EventID::BuyProtoPackSuccess,     EventID::WatchProtoPackAdSuccess};
}

void SpecialOfferSubWindow::HandleEvent(EventID eventId, const std::any& /*data*/) {
    switch (eventId) {
        case EventID::ActiveStarPassSuccess:
        // A watched advert need not complete the offer: while HasStarPass is still false the card
        // is kept switched on, and once it is true the card is switched off.
        case EventID::WatchStarPassAdSuccess: UpdateStarPassUI(); break;
        case EventID::BuySportPackSuccess: UpdateSportPackUI(); break;
        case EventID::BuyFirstPackSuccess:
        case EventID::WatchFirstPackAdSuccess: UpdateFirstPackUI(); break;
        case EventID::BuyNewPeoplePackSuccess:
        case EventID::WatchNewPeoplePackAdSuccess: UpdateNewPeoplePackUI(); break;
        case EventID::BuyProtoPackSuccess:
        case EventID::WatchProtoPackAdSuccess: UpdateProtoPackUI(); break;
        default: break;
    }
}

}  // namespace Quarn::UI
