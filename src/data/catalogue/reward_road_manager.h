#pragma once

#include "core/time/date_time.h"
#include "data/catalogue/item_manager.h"
#include "data/rewards/composite_resource.h"
#include "engine/reactive/observable.h"

namespace Quarn::Data {

/// The star road: rewards for collected stars, on a free and a premium track. A stage is known by the stars it needs.
class RewardRoadManager : public IConfigurableByServer {
public:
    using Stages = Engine::OrderedMap<int, CompositeResource>;

    struct RoadStage {
        /// 0 before the first stage.
        int reached;
        /// The last stage, once all are reached.
        int next;
        bool operator==(const RoadStage&) const = default;
    };
    struct BarBounds {
        /// The stage before `stopping`, or 0.
        int previous;
        /// The first stage that is not reached or not fully claimed; the first of the road when there is none.
        int stopping;
        int previousIndex;
        /// How many stages come before `stopping`.
        int index;
        bool operator==(const BarBounds&) const = default;
    };
    struct Offer {
        std::string id;
        DateTime endTime;
    };

    static constexpr char PREM_PREFIX[] = "prem_starroad_";
    static constexpr char PREM_BASE_STRING[] = "prem_starroad_1";
    static constexpr char PREM_EXTRA_STRING[] = "prem_starroad_2";

    static RewardRoadManager& Instance();

    void ApplyGameConfig(const Backend::SubGameConfig& config) override;

    const Stages& StarRoadResources() const { return _free; }
    const Stages& StarRoadResourcesPrem() const { return _premium; }
    int MaxStars() const;
    RoadStage CurrentRoadStage() const;
    BarBounds BarStage() const;
    /// Whether a claimed free stage gave part cards.
    bool IsAnyRoverPartClaimed() const;

    /// The star pass on offer: the one with the extra bonus for 48 hours from its first showing, then the plain one.
    /// Updates `ExtraBonusStarPass`.
    Offer OfferInfo();
    const Engine::Observable<bool>& ExtraBonusStarPass() const { return _extraBonusStarPass; }

private:
    Stages _free;
    Stages _premium;
    Engine::Observable<bool> _extraBonusStarPass;
};

}  // namespace Quarn::Data
