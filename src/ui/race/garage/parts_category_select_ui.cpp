/*
 * Drives one foldable tab of the parts list. UpdateData sorts the catalogue's parts into owned and
 * still missing, fills a grid of cards for each and keeps the owned cards in `_partsList`, which
 * the count, the upgrade arrow and the lookups read. A click folds or unfolds the tab by tweening
 * the preferred height of the clipping element, while the contents keep their full size. The marks
 * on the header are worked out again after each click, each new set of data and each change that
 * the per-frame watcher notices.
 */
#include "ui/race/garage/parts_category_select_ui.h"

#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/notifiers.h"
#include "data/progress/user_progress.h"
#include "engine/reactive/timers.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "ui/lists/collection_instantiator.h"
#include "ui/race/garage/scroll_part_mover_ui.h"
#include "ui/widgets/notification_mark.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;
using Data::CoreData::BasicUserProgress;
using Part = Data::DataItem::RoverPartDataItem;

namespace {

/// Seconds for each unit of a tab's height.
constexpr float kFoldPace = 0.15f / 264;
// Caps the pace above: a tab 264 high takes 0.15 s, and from 792 up the time stays at 0.45 s.
constexpr float kLongestFold = 0.45f;

}  // namespace

void PartsCategorySelectUI::OnCreate() {
    // An open tab makes room for the cards that it gains.
    Keep(_contents->SizeChanged.Subscribe([this] {
        // While the fold is running it owns the height, and a write from here would make the tab
        // jump.
        if (_isSelected && !_fold.IsAlive()) _childPartsLayoutElement->SetPreferredSize(_contents->Size());
    }));
}

const PartsCategorySelectUI::Cards& PartsCategorySelectUI::UpdateData(Categories selectedPartsCategories) {
    // Stored before anything else, because Notifier() filters by these categories when the badges
    // are updated below.
    _categories = std::move(selectedPartsCategories);
    _countUpdates.Clear();
    _partsList.clear();

    std::vector<const Part*> owned;
    std::vector<const Part*> missing;
    auto parts = Data::RoverPartsManager::Instance().GetAllPartsByCategories(_categories);
    // Stable, so parts with the same sort position keep the order that the manager gave them.
    std::ranges::stable_sort(parts, {}, &Part::SortPosition);
    for (const Part* part : parts) {
        if (BasicUserProgress().IsRoverPartOwn(part->ID())) {
            owned.push_back(part);
        } else if (part->Visibility() == RoverPartVisibility::Visible) {
            // An owned part always gets a card, but a missing one only if its visibility is
            // Visible.
            missing.push_back(part);
        }
    }

    const auto show = [](ScrollPartMoverUI& card, const Part* part) {
        card.UserPartInfo = BasicUserProgress().GetRoverPartProgressByID(part->ID());
        card.Initialize(part->ID());
    };
    for (auto* card : CollectionInstantiator::Update<ScrollPartMoverUI>(_availableParentRect->Owner(), owned, show)) {
        _partsList.emplace_back(card);
        _countUpdates += card->OnCountUpdate.Subscribe([this] { UpdatePartsCount(); });
    }
    // These cards are not kept, so counts, the upgrade arrow and the part lookups concern owned
    // parts alone.
    CollectionInstantiator::Update<ScrollPartMoverUI>(_unavailableParentRect->Owner(), missing, show);
    _availableParentRect->Owner().SetActive(!owned.empty());
    _unavailableTextRect->Owner().SetActive(!missing.empty());
    _unavailableParentRect->Owner().SetActive(!missing.empty());

    WatchProgress();
    UpdateBadges();
    return _partsList;
}

void PartsCategorySelectUI::WatchProgress() {
    // The list of seen parts grows without a word, and a level is announced before the rest of its upgrade is done.
    const auto look = [] {
        // Adding up the levels reduces all upgrades to one number: raising a part from 2 to 3
        // lifts the sum by 1, which is enough to tell that something changed.
        int levels = 0;
        for (const auto& [id, part] : BasicUserProgress().RoverParts().Value()) levels += part->Level.Value();
        return std::pair(BasicUserProgress().SeemedParts().Value().size(), levels);
    };
    _disposable.Clear();
    _disposable += Timers::EveryFrame([this, look, seen = look()]() mutable {
        // The exchange stores the fresh pair and hands back the old one for the comparison. While
        // the tab is not running, `seen` is left alone, so a change made meanwhile is still
        // noticed afterwards.
        if (IsRunning() && std::exchange(seen, look()) != look()) UpdateBadges();
    });
}

bool PartsCategorySelectUI::PartInCurrentCategory(const std::string& partId) const {
    return std::ranges::any_of(_partsList, [&](const ScrollPartMoverUI* card) { return card->PartId() == partId; });
}

// Compares the card object itself, unlike PartInCurrentCategory, which compares part ids.
bool PartsCategorySelectUI::IsPartContains(const ScrollPartMoverUI& part) const {
    return std::ranges::count(_partsList, &part, &Ref<ScrollPartMoverUI>::Get) > 0;
}

CompositeNotifier PartsCategorySelectUI::Notifier() const {
    CompositeNotifier::Children children;
    for (const auto& [category, notifier] : BasicUserProgress().PartCategoriesNotifiers()) {
        if (std::ranges::count(_categories, category) > 0) children.push_back(notifier);
    }
    return CompositeNotifier(std::move(children));
}

void PartsCategorySelectUI::UpdateBadges() {
    SwitchNotification();
    UpdatePartsCount();
    UpdatePartUpgradeMarker();
}

void PartsCategorySelectUI::SwitchNotification() {
    _notificationMark->Refresh(Notifier());
}

void PartsCategorySelectUI::UpdatePartsCount() {
    int sum = 0;
    for (const ScrollPartMoverUI* card : _partsList) sum += card->Count();
    const CompositeNotifier notifier = Notifier();
    const bool hasNews = notifier.HasNew() || notifier.HasFree() || notifier.TargetsCount() > 0;
    _partsCountText->SetText(std::to_string(sum));
    // The count gives way to any news, and a sum of zero is not shown at all.
    _partsCountText->Owner().Parent()->SetActive(sum > 0 && !hasNews);
}

void PartsCategorySelectUI::UpdatePartUpgradeMarker() {
    _upgradeArrow->SetActive(std::ranges::any_of(_partsList, [](const ScrollPartMoverUI* card) {
        return BasicUserProgress().IsUpgradeByCardsAvailable(card->PartId());
    }));
}

void PartsCategorySelectUI::OnPointerClick(const PointerEvent&) {
    Audio::PlayInterfaceSound(Audio::AudioClipsEnum::BaseClick);
    // Comes before the badges, since opening the tab marks its cards as shown.
    SetCategoryState(!_isSelected);
    UpdateBadges();
}

Vec2 PartsCategorySelectUI::HeaderPosition() const {
    return _bodyImage->Box().WorldCentre();
}

Vec2 PartsCategorySelectUI::OpenSize() const {
    // Cards may have been added since the last layout pass, so the size is brought up to date
    // before it is read.
    Layout::RebuildNow(_contents->Owner());
    return _contents->Size();
}

void PartsCategorySelectUI::Select(bool isSelected) {
    _isSelected = isSelected;
    // A fold still in flight would go on writing the height towards its old target.
    _fold.Kill();
    _bodyImage->SetSprite(isSelected ? "ui/kit/row_active" : "ui/kit/row");
    _chevron->SetLocalAngle(isSelected ? 180 : 0);
    if (!isSelected) return;
    for (ScrollPartMoverUI* card : _partsList) card->CheckPartAsShown();
}

void PartsCategorySelectUI::SetCategoryState(bool isSelected) {
    const Vec2 size = OpenSize();
    Select(isSelected);
    // Starts from the current height, so a click in mid-motion turns it round smoothly. The time
    // comes from the full size in both directions: contents 528 high take 0.3 s to open or to
    // close.
    _fold = Tweens::Property(*_childPartsLayoutElement, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize,
                             isSelected ? size : Vec2(0), Clamp(size.y * kFoldPace, 0.0f, kLongestFold))
                .SetEase(Ease::OutQuint);
    if (!isSelected) Preferences::Flush();
}

Routine PartsCategorySelectUI::SetCategoryStateInstant(bool isSelected) {
    co_await EndOfFrame();
    Select(isSelected);
    if (isSelected) _childPartsLayoutElement->SetPreferredSize(OpenSize());
}

}  // namespace Quarn::UI
