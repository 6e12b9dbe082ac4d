/*
 * Builds the mission's cargo list and keeps its cards in step with the packages on the rover's
 * grid. SetItems fills one entry for each named id, MatchGrid decides which cards count as placed,
 * and MarkJoined then puts check marks on placed cards. While the list is enabled, FollowGrid
 * listens to the grid's counts, and _onGrid holds the last known count of each id, so that a
 * package leaving can be told from one arriving.
 */
#include "ui/race/garage/task_list_container_ui.h"

#include "rover/garage/rover_constructor.h"
#include "ui/kit/kit.h"
#include "ui/lists/collection_instantiator.h"
#include "ui/race/garage/task_part_mover_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr Vec2 kEntrySize{196, 180};
constexpr Insets kPadding{.bottom = 30, .top = 84};

}  // namespace

TaskListContainerUI& TaskListContainerUI::Add(UiRect& panel) {
    // The header is excluded from the column layout added below, so the layout does not move it;
    // the top padding makes the entries start lower.
    AddText(panel, "Header", At::AlongTop(56, 18, 20), kLabel.In(kBrass), InGameText::CARGOBOX_CONTAINER_HEADER)
        .Owner()
        .Add<LayoutElement>()
        .SetIgnored(true);
    panel.Owner().Add<ColumnLayout>(LineSettings{.padding = kPadding, .height = ChildSize::Preferred});
    panel.Owner().Add<ContentFitter>(ContentFitter::Fit::Height);

    UiRect& packages = AddColumn(panel, "Packages", At::Size(kEntrySize.x, 0), 12);
    UiRect& entry = AddBox(packages, "Package", At::Size(kEntrySize.x, kEntrySize.y));
    entry.Owner().Add<PackageTaskItemUI>(TaskPartMoverUI::Add(entry, panel));
    entry.Owner().SetActive(false);

    auto& list = panel.Owner().Add<TaskListContainerUI>();
    list._uiContainerPackages = packages;
    return list;
}

std::map<std::string, int> TaskListContainerUI::GetCargoRpdiOnGrid(const Ids& partpackages) {
    std::map<std::string, int> counts;
    // An id named twice is looked up twice but written to the same key, so the map holds the total
    // for each id and not a share for each entry.
    for (const std::string& id : partpackages) counts[id] = RoverConstructor::Instance()->CountOnGrid(id);
    return counts;
}

void TaskListContainerUI::SetItems(Ids partpackages) {
    _packages = std::move(partpackages);
    // Emptied first because the callback below refills it, one entry at a time.
    _availablePackages.clear();
    CollectionInstantiator::Update<PackageTaskItemUI>(_uiContainerPackages->Owner(), _packages,
                                                      [this](PackageTaskItemUI& entry, const std::string& id) {
                                                          entry.Owner().SetName(id);
                                                          entry.SetData(id);
                                                          _availablePackages.emplace_back(entry);
                                                      });
    // Needs the refilled entries, since it walks _availablePackages.
    MatchGrid();
    Owner().SetActive(!_packages.empty());
}

void TaskListContainerUI::MatchGrid() {
    _onGrid = GetCargoRpdiOnGrid(_packages);
    // A copy is used up while matching; _onGrid must keep the true counts, against which
    // OnGridCount compares.
    std::map<std::string, int> unmatched = _onGrid;
    for (const PackageTaskItemUI* entry : _availablePackages) {
        // Each card takes one copy from the grid until none is left. With two entries of an id and
        // one copy on the grid, the first sees 1 and gets count 0 (placed), the second sees 0 and
        // gets count 1 (waiting).
        entry->PartMover().SetCount(unmatched[entry->PartpackageID()]-- > 0 ? 0 : 1);
    }
    // Comes after the counts, because a card's availability decides whether it may take a mark.
    MarkJoined();
}

void TaskListContainerUI::MarkJoined() {
    std::map<std::string, int> joined;
    for (const auto* part : RoverConstructor::Instance()->JoinedToCockpit()) ++joined[part->ID()];
    for (const PackageTaskItemUI* entry : _availablePackages) {
        TaskPartMoverUI& card = entry->PartMover();
        // The short circuit keeps a waiting card from using up a joined copy. With two placed
        // cards and one joined copy, the first placed card gets the mark and the second does not.
        card.SetJoined(!card.IsAvailable() && joined[entry->PartpackageID()]-- > 0);
    }
}

// Started at each enable, as OnDisable drops the subscriptions. Matching comes before subscribing,
// so the handlers start from current counts.
Routine TaskListContainerUI::FollowGrid() {
    co_await NextFrame();
    co_await EndOfFrame();
    // A package may have come home while a window hid the list.
    MatchGrid();
    const auto& counts = RoverConstructor::Instance()->CountOfElementAsObservable();
    const auto onCount = [this](const std::string& id, int count) { OnGridCount(id, count); };
    _onElementActiveSubscriber += counts.Added.Subscribe(onCount);
    _onElementActiveSubscriber += counts.Replaced.Subscribe(onCount);
    // The count that comes with a removal is ignored: a removed id has none left on the grid.
    _onElementActiveSubscriber += counts.Removed.Subscribe([this](const std::string& id, int) { OnGridCount(id, 0); });
    _onElementActiveSubscriber +=
        RoverConstructor::Instance()->OnConnectedElementsUpdated.Subscribe([this] { MarkJoined(); });
}

void TaskListContainerUI::OnGridCount(const std::string& partID, int partsOnGrid) {
    // Stores the new count and returns the old one. A rise is just recorded, since a card pulled
    // from the panel sets its own count to 0 in OnPullPartFromPanel.
    const int before = std::exchange(_onGrid[partID], partsOnGrid);
    if (partsOnGrid < before || partsOnGrid == 0) UpdatePartLeftCount(partID, partsOnGrid);
}

void TaskListContainerUI::UpdatePartLeftCount(const std::string& partID, int partsOnGrid) {
    const auto entries = static_cast<int>(std::ranges::count(_packages, partID));
    // With an id named twice and both copies placed, one leaving gives 2 - 1 = 1, and the first
    // placed card becomes available again. If no card of that id is placed, nothing happens.
    if (TaskPartMoverUI* card = FirstPlaced(partID)) card->SetCount(entries - partsOnGrid);
}

Vec2 TaskListContainerUI::GetTaskUiHomePosition(const std::string& partID) const {
    // Chosen by the same rule as in UpdatePartLeftCount, so until the count changes, the package
    // heads for the card that will take it back.
    const TaskPartMoverUI* card = FirstPlaced(partID);
    return card ? Vec2(card->Owner().Position()) : Vec2(0);
}

TaskPartMoverUI* TaskListContainerUI::FirstPlaced(const std::string& partID) const {
    for (const PackageTaskItemUI* entry : _availablePackages) {
        if (entry->PartpackageID() == partID && !entry->PartMover().IsAvailable()) return &entry->PartMover();
    }
    return nullptr;
}

}  // namespace Quarn::UI
