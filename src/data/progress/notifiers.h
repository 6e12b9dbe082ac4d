#pragma once

#include <memory>
#include <vector>

#include "data/progress/notifier.h"

namespace Quarn::Data {
class UserProgress;
}

namespace Quarn::Data::DataItem {
class GameMissionDataItem;
class RoverPartDataItem;
}  // namespace Quarn::Data::DataItem

namespace Quarn {

/// One badge for many notifiers.
class CompositeNotifier final : public UI::INotifier {
public:
    using Children = std::vector<std::shared_ptr<const UI::INotifier>>;

    explicit CompositeNotifier(Children children) : _children(std::move(children)) {}

    bool HasNew() const override;
    bool HasFree() const override;
    int TargetsCount() const override;

private:
    Children _children;
};

/// A notifier that reads the progress which owns it, and by default has nothing to show.
class ProgressNotifier : public UI::INotifier {
public:
    explicit ProgressNotifier(const Data::UserProgress& progress) : _progress(progress) {}

    bool HasNew() const override { return false; }
    bool HasFree() const override { return false; }
    int TargetsCount() const override { return 0; }

protected:
    const Data::UserProgress& _progress;
};

/// An unlocked mission is new until the player chooses it or makes progress in it.
class MissionNotifier final : public ProgressNotifier {
public:
    static constexpr char MISSION_TO_SKIP_NEW[] = "l1_m1";

    MissionNotifier(const Data::UserProgress& progress, const Data::DataItem::GameMissionDataItem& mission)
        : ProgressNotifier(progress), _mission(mission) {}

    bool HasNew() const override;

private:
    const Data::DataItem::GameMissionDataItem& _mission;
};

/// An owned part is new until its first-seen reward is taken.
class PartNotifier final : public ProgressNotifier {
public:
    PartNotifier(const Data::UserProgress& progress, const Data::DataItem::RoverPartDataItem& part)
        : ProgressNotifier(progress), _part(part) {}

    bool HasNew() const override;

private:
    const Data::DataItem::RoverPartDataItem& _part;
};

/// Counts the hints that are open and not yet viewed.
class HintsNotifier final : public ProgressNotifier {
public:
    using ProgressNotifier::ProgressNotifier;

    int TargetsCount() const override;
};

/// Counts the star road's stages that are reached and not yet claimed, the premium ones only with the star pass.
class StarRoadNotifier final : public ProgressNotifier {
public:
    using ProgressNotifier::ProgressNotifier;

    int TargetsCount() const override;
};

}  // namespace Quarn
