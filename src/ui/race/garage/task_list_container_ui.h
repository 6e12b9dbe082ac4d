#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/ui_rect.h"

namespace Quarn::UI {

class PackageTaskItemUI;
class TaskPartMoverUI;

/// The cargo of the mission, beside the grid: one card for each package, greyed while the package is on the grid.
class TaskListContainerUI final : public Engine::Component {
public:
    using Ids = std::vector<std::string>;

    /// Builds the list in `panel`, which then grows with it.
    static TaskListContainerUI& Add(Engine::UiRect& panel);

    /// An id that is named twice gets two entries. The packages on the grid are matched with the first ones.
    void SetItems(Ids partpackages);
    static std::map<std::string, int> GetCargoRpdiOnGrid(const Ids& partpackages);
    /// In the mission's order.
    const std::vector<Engine::Ref<PackageTaskItemUI>>& AvailablePackages() const { return _availablePackages; }
    /// The point of the screen to which a package flies back; zero when no card misses it.
    Engine::Vec2 GetTaskUiHomePosition(const std::string& partID) const;
    /// A package of that id has left the grid.
    void UpdatePartLeftCount(const std::string& partID, int partsOnGrid);

private:
    void OnEnable() override { StartRoutine(FollowGrid()); }
    void OnDisable() override { _onElementActiveSubscriber.Clear(); }
    Engine::Routine FollowGrid();
    void MatchGrid();
    /// Gives the check mark to as many placed cards of each package as there are copies joined to the cockpit.
    void MarkJoined();
    void OnGridCount(const std::string& partID, int partsOnGrid);
    TaskPartMoverUI* FirstPlaced(const std::string& partID) const;

    Engine::Ref<Engine::UiRect> _uiContainerPackages;
    Ids _packages;
    std::vector<Engine::Ref<PackageTaskItemUI>> _availablePackages;
    /// As last heard, to tell a package that leaves from one that comes.
    std::map<std::string, int> _onGrid;
    Engine::Subscriptions _onElementActiveSubscriber;
};

}  // namespace Quarn::UI
