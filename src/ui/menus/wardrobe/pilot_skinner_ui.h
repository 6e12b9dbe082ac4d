#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"
#include "rover/pilot/pilot_skinner.h"

namespace Engine {
class Image;
class UiRect;
}  // namespace Engine

namespace Quarn::UI {

/// A standing pilot drawn with interface images, one per limb: the wardrobe's previews and the outfit pictures of the
/// reward windows. A detail is a child of its limb's image, scaled as the limb's picture is.
class PilotSkinnerUI final : public BasePilotSkinner {
public:
    static constexpr std::size_t kLimbCount = 13;
    /// In the order of `SkinPartElement`; any may be empty.
    using Limbs = std::array<Engine::Ref<Engine::Image>, kLimbCount>;

    /// Fills `box` with a pilot in the default outfit, fitted to its height and centred. Returns the figure.
    static PilotSkinnerUI& Create(Engine::UiRect& box, bool customSkinUpdate, bool showDetails = true);

    PilotSkinnerUI(Limbs limbs, Engine::Ref<Engine::Image> detailTemplate, bool customSkinUpdate, bool showDetails)
        : CustomSkinUpdate(customSkinUpdate),
          _showSkinDetails(showDetails),
          _detailTemplate(std::move(detailTemplate)),
          _limbs(std::move(limbs)) {}

    /// Set: the figure shows only what it is given, not what the player wears. It counts when the figure is enabled.
    bool CustomSkinUpdate;

    bool ShowSkinDetails() const override { return _showSkinDetails; }
    Engine::Object* GetPartTransform(SkinPartElement part) const override;
    /// The image of a limb; null for an empty one or `None`.
    Engine::Image* Limb(SkinPartElement part) const;
    /// The detail that a limb shows; null when it has none.
    Engine::Image* Detail(SkinPartElement part) const;
    std::size_t PooledDetailCount() const { return _detailsPool.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyDetails(const Skin& skin) override;
    void RemoveDetail(SkinPartElement part) override;
    void SetPartSprite(SkinPartElement part, const Engine::Sprite& sprite) override;

    bool _showSkinDetails;
    Engine::Ref<Engine::Image> _detailTemplate;
    Limbs _limbs;
    std::vector<Engine::Ref<Engine::Image>> _detailsPool;
    Engine::OrderedMap<SkinPartElement, Engine::Ref<Engine::Image>> _detailsActive;
};

}  // namespace Quarn::UI
