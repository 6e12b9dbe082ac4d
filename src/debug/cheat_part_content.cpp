/*
 * Shows one rover part at a time and unlocks it or fills its cards, with a chooser window to
 * change the part. The first SwitchOn builds the list through Init, selects the first part and
 * hands ChangePart to the window as a callback. A click on an item runs Select, which calls back
 * into the page, and OnPartChanged then redraws from the player's progress. The unlock and card
 * buttons write to that progress and call OnPartChanged themselves.
 */
#include "debug/cheat_part_content.h"

#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/canvas_group_extension.h"

namespace Quarn::Cheat {

using namespace Engine;
using Data::RoverPartsManager;
using UI::CanvasGroupExtension::StateHide;
using UI::CanvasGroupExtension::StateShow;

namespace {

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

/// Every part but the packs, in the catalogue's order.
std::vector<std::string> ListedParts() {
    std::vector<std::string> ids;
    for (const auto* part : RoverPartsManager::Instance().GetAllParts(false)) {
        if (!part->ID().starts_with(RoverPartsManager::PrefixPackage)) ids.push_back(part->ID());
    }
    return ids;
}

// An id that the catalogue lacks gives an empty sprite instead of a null dereference.
Sprite ModelIcon(const std::string& partId) {
    const auto* part = RoverPartsManager::Instance().GetPartByID(partId);
    return part ? Sprite::Find(part->IconModelElement()) : Sprite();
}

}  // namespace

// A chooser's item

void CheatPartItem::OnCreate() {
    Keep(BtnSelect->Clicked.Subscribe([this] { OnBtnClick(); }));
}

void CheatPartItem::SetCom(const std::string& partId, std::function<void()> click) {
    _partId = partId;
    _click = std::move(click);
    Icon->SetSprite(ModelIcon(partId));
}

void CheatPartItem::OnSelected(const std::string& partId) {
    // Every item hears the chosen id and compares it with its own, so the previous one loses its
    // mark in the same pass.
    UI::CanvasGroupExtension::SetState(*StateSelect, partId == _partId);
}

void CheatPartItem::OnBtnClick() {
    // The callback is empty until SetCom has run.
    if (_click) _click();
}

// The chooser

void CheatSelectPartsWindow::OnCreate() {
    Prefab->Owner().SetActive(false);
    Keep(BtnClose->Clicked.Subscribe([this] { Close(); }));
}

void CheatSelectPartsWindow::Initialize(std::function<void(const std::string&)> onPartChanged) {
    // A later call swaps the callback but keeps the items, whose clicks reach it through Select.
    _onPartChanged = std::move(onPartChanged);
    if (!_items.empty()) return;
    for (const std::string& id : ListedParts()) {
        CheatPartItem& item = CreateItem();
        item.Owner().SetName(id);
        // id is captured by value, as the list it comes from lasts no longer than this loop.
        item.SetCom(id, [this, id] { Select(id); });
        _items.emplace_back(item);
    }
}

CheatPartItem& CheatSelectPartsWindow::CreateItem() {
    CheatPartItem& item = Instantiate(*Prefab, ItemContainer.Get());
    Object& object = item.Owner();
    object.SetLocalPosition(Vec3(0));
    object.SetLocalAngle(0);
    // OnCreate turned the prefab off, so the copy is turned on here.
    object.SetActive(true);
    return item;
}

void CheatSelectPartsWindow::Open(const std::string& partId) {
    StateShow(*ViewControl);
    _currentSelect = partId;
    UpdateUI();
}

void CheatSelectPartsWindow::UpdateUI() {
    for (const Ref<CheatPartItem>& item : _items) item->OnSelected(_currentSelect);
}

void CheatSelectPartsWindow::Select(const std::string& partId) {
    _currentSelect = partId;
    UpdateUI();
    if (_onPartChanged) _onPartChanged(partId);
    Close();
}

void CheatSelectPartsWindow::Close() {
    StateHide(*ViewControl);
}

// The part page

void CheatPartContent::LoadComponentsInScene() {
    const Object& page = Owner();
    BtnUnlockAllFullCard = ButtonAt(page, "Btn_Unlock_All_Full_Card");
    BtnChangePart = ButtonAt(page, "BtnChangePart");
    BtnUnlockPart = ButtonAt(page, "Btn_Unlock");
    BtnPartFullCard = ButtonAt(page, "Btn_Full");
    TxtPartName = FindPath(page, "BtnChangePart/NameContent/TxtName").Get<Text>();
    Icon = FindPath(page, "BtnChangePart/IconContent/Icon").Get<Image>();
}

void CheatPartContent::OnCreate() {
    for (const Ref<Button>& button : {BtnUnlockAllFullCard, BtnChangePart, BtnUnlockPart, BtnPartFullCard}) {
        Keep(button->Clicked.Subscribe([this, button] { OnBtnClick(*button); }));
    }
}

void CheatPartContent::SwitchOn() {
    // Init closes the window on its first run alone, so a later SwitchOn needs the Close below.
    Init();
    SelectPartsWindow->Close();
}

void CheatPartContent::SwitchOff() {
    SelectPartsWindow->Close();
}

void CheatPartContent::Init() {
    // exchange returns the old flag while setting it: false on the first call, which goes on, and
    // true from then on.
    if (std::exchange(_initialized, true)) return;
    _partsIds = ListedParts();
    // With no parts the id is empty, and UnlockSelectPart and FullSelectPartCard then do nothing.
    SetCurrentSelectPart(_partsIds.empty() ? std::string() : _partsIds.front());
    SelectPartsWindow->Initialize([this](const std::string& id) { ChangePart(id); });
    SelectPartsWindow->Close();
}

void CheatPartContent::OnBtnClick(const Button& button) {
    if (&button == BtnUnlockAllFullCard.Get()) return UnlockAllFullCard();
    if (&button == BtnChangePart.Get()) return OpenSelectPartWindow();
    if (&button == BtnUnlockPart.Get()) return UnlockSelectPart();
    if (&button == BtnPartFullCard.Get()) return FullSelectPartCard();
}

void CheatPartContent::SetCurrentSelectPart(const std::string& partId) {
    // Choosing the same part again skips the redraw.
    if (partId == _currentSelectPart) return;
    _currentSelectPart = partId;
    OnPartChanged();
}

void CheatPartContent::ChangePart(const std::string& partId) {
    SetCurrentSelectPart(partId);
}

void CheatPartContent::OnPartChanged() {
    // Both go off first and one comes back: the card button for an owned part, the unlock button
    // for a locked one. With an empty id both stay off, and text and icon keep their last state.
    BtnPartFullCard->Owner().SetActive(false);
    BtnUnlockPart->Owner().SetActive(false);
    if (_currentSelectPart.empty()) return;
    const std::string& id = _currentSelectPart;
    Icon->SetSprite(ModelIcon(id));
    std::string text = id + "\n";
    // Ownership is tested first because part is dereferenced without a check. Count 2, no extra,
    // level 3 and 5 cards read "count:2  extra:False  lv:3" and then "card:5".
    if (Progress().IsRoverPartOwn(id)) {
        const auto* part = Progress().GetRoverPartProgressByID(id);
        text += Format("count:{0}  extra:{1}  lv:{2}", part->Count.Value(), part->Extra.Value() ? "True" : "False",
                       part->Level.Value()) +
                "\n";
        const auto& cards = Progress().PartCards().Value();
        // An owned part may have no card entry; the line is then left out.
        if (cards.contains(id)) text += Format("card:{0}", cards.at(id)->Value()) + "\n";
        BtnPartFullCard->Owner().SetActive(true);
    } else {
        text += "state:lock\n";
        BtnUnlockPart->Owner().SetActive(true);
    }
    TxtPartName->SetText(text);
}

void CheatPartContent::UnlockAllFullCard() {
    // _partsIds is filled by Init, so the page has to be switched on once before this has parts to
    // work on.
    Progress().UnlockPart(_partsIds);
    Data::UserProgress::ById<int> counts;
    for (const std::string& id : _partsIds) counts.Add(id, Backend::LocalService::GetMaxCardCount(id));
    Progress().SetPartCards(counts);
    OnPartChanged();
    TesterToast("unlock all part and card max");
}

void CheatPartContent::OpenSelectPartWindow() {
    SelectPartsWindow->Open(_currentSelectPart);
}

void CheatPartContent::UnlockSelectPart() {
    if (_currentSelectPart.empty()) return;
    Progress().UnlockPart({_currentSelectPart});
    OnPartChanged();
    TesterToast("unlock " + _currentSelectPart + " success");
}

void CheatPartContent::FullSelectPartCard() {
    if (_currentSelectPart.empty()) return;
    const int count = Backend::LocalService::GetMaxCardCount(_currentSelectPart);
    Progress().SetPartCard(_currentSelectPart, count);
    // The id has not changed, so SetCurrentSelectPart would skip the redraw; hence the direct
    // call.
    OnPartChanged();
    TesterToast(Format("{0} \ncard count : {1}", _currentSelectPart, count));
}

}  // namespace Quarn::Cheat
