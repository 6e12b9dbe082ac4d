#pragma once

#include <array>
#include <vector>

#include "data/catalogue/catalogue_kinds.h"
#include "engine/base/ordered_map.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quarn::Data::DataItem {
class RoverPilotSkinDataItem;
}

/// Keeps a pilot dressed in what the player wears, for as long as it is enabled.
class BasePilotSkinner : public Engine::Component {
public:
    using Skin = Quarn::Data::DataItem::RoverPilotSkinDataItem;
    using SkinPartElement = Quarn::SkinPartElement;

    /// The limbs that the skin does not list stay as they are.
    void ApplySkin(const Skin& skin);
    /// Applies all that the player wears.
    void UpdateSkin();

    virtual bool ShowSkinDetails() const = 0;
    /// Null for `None`.
    virtual Engine::Object* GetPartTransform(SkinPartElement part) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    /// A detail replaces the one that its limb has.
    virtual void ApplyDetails(const Skin& skin) = 0;
    virtual void RemoveDetail(SkinPartElement part) = 0;
    /// Never called for `None`.
    virtual void SetPartSprite(SkinPartElement part, const Engine::Sprite& sprite) = 0;

private:
    Engine::Subscriptions _subscriptions;
};

/// Dresses a pilot of sprite renderers. A detail is drawn just behind its limb.
class PilotSkinner : public BasePilotSkinner {
public:
    static constexpr std::size_t kLimbCount = 13;
    /// In the order of `SkinPartElement`.
    using Limbs = std::array<Engine::Ref<Engine::SpriteRenderer>, kLimbCount>;

    explicit PilotSkinner(Limbs limbs) : _limbs(std::move(limbs)) {}

    bool ShowSkinDetails() const override { return true; }
    Engine::Object* GetPartTransform(SkinPartElement part) const override;
    /// Of the limbs; the details that are on stay where they are.
    void IncreaseSortingOrder(int incrementCount);

private:
    void ApplyDetails(const Skin& skin) override;
    void RemoveDetail(SkinPartElement part) override;
    void SetPartSprite(SkinPartElement part, const Engine::Sprite& sprite) override;

    Limbs _limbs;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _detailsPool;
    Engine::OrderedMap<SkinPartElement, Engine::Ref<Engine::SpriteRenderer>> _detailsActive;
};
