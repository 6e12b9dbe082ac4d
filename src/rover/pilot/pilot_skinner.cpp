/*
 * Dresses the pilot by swapping the sprites on its limbs and hanging an extra detail sprite on
 * those that have one. While the component is enabled, a change to the worn skins runs
 * `UpdateSkin`, which passes the catalogue item in each slot to `ApplySkin`. That clears the old
 * details, sets the limb sprites and then adds the new details. Detail renderers move between an
 * active map, keyed by limb, and a pool of hidden ones.
 */
#include "rover/pilot/pilot_skinner.h"

#include "data/catalogue/skins_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"

using namespace Engine;
using namespace Quarn::Data;

namespace {

// A part outside the thirteen limb slots, such as `None`, fails here; this guards the unchecked
// indexing of `_limbs`.
bool IsLimb(Quarn::SkinPartElement part) {
    return static_cast<std::size_t>(part) < PilotSkinner::kLimbCount;
}

}  // namespace

void BasePilotSkinner::OnEnable() {
    _subscriptions += CoreData::BasicUserProgress().PilotSkin().Subscribe([this](const auto&) { UpdateSkin(); });
}

void BasePilotSkinner::UpdateSkin() {
    for (const auto& [slot, id] : CoreData::BasicUserProgress().PilotSkin().Value()) {
        ApplySkin(SkinsManager::Instance().GetGameItemByID(id));
    }
}

void BasePilotSkinner::ApplySkin(const Skin& skin) {
    for (const auto& part : skin.GetSkinPartDataItem()) {
        // Runs even when the part has no model, so that a detail of the former skin does not
        // outlive it.
        RemoveDetail(part.SkinPart);
        if (!part.Model.empty() && IsLimb(part.SkinPart)) SetPartSprite(part.SkinPart, Sprite::Find(part.Model));
    }
    if (ShowSkinDetails()) ApplyDetails(skin);
}

Object* PilotSkinner::GetPartTransform(SkinPartElement part) const {
    return IsLimb(part) ? &_limbs[static_cast<std::size_t>(part)]->Owner() : nullptr;
}

void PilotSkinner::IncreaseSortingOrder(int incrementCount) {
    for (const auto& limb : _limbs) limb->SetSortingOrder(limb->SortingOrder() + incrementCount);
}

void PilotSkinner::SetPartSprite(SkinPartElement part, const Sprite& sprite) {
    _limbs[static_cast<std::size_t>(part)]->SetSprite(sprite);
}

void PilotSkinner::ApplyDetails(const Skin& skin) {
    for (const auto& entry : skin.GetSkinPartDetailItem()) {
        if (!IsLimb(entry.SkinPart)) continue;
        const SpriteRenderer& limb = *_limbs[static_cast<std::size_t>(entry.SkinPart)];
        // Frees the limb's key, so of two entries for one limb the later wins and reuses a pooled
        // renderer.
        RemoveDetail(entry.SkinPart);
        if (_detailsPool.empty()) _detailsPool.emplace_back(limb.Owner().AddChild("Detail").Add<SpriteRenderer>());
        SpriteRenderer& detail = *_detailsActive.Add(entry.SkinPart, _detailsPool.front());
        _detailsPool.erase(_detailsPool.begin());

        const Sprite sprite = Sprite::Find(entry.Model);
        detail.SetSprite(sprite);
        detail.SetSorting(limb.SortingLayer(), limb.SortingOrder() - 1);
        // A ghost's details are as pale as its limbs.
        detail.SetMaterial(limb.GetMaterial());
        detail.SetTint(limb.Tint());
        Object& object = detail.Owner();
        object.SetName(sprite.Name());
        object.SetParent(&limb.Owner(), false);
        // Offsets are in pixels: 50 at 100 pixels per unit becomes 0.5.
        object.SetLocalPosition(entry.Offset / sprite.PixelsPerUnit());
        object.SetActive(true);
    }
}

void PilotSkinner::RemoveDetail(SkinPartElement part) {
    // The reference is taken before the erase, which drops the map's own.
    const Ref<SpriteRenderer> detail = _detailsActive.ValueOr(part);
    if (!_detailsActive.erase(part)) return;
    detail->Owner().SetActive(false);
    _detailsPool.push_back(detail);
}
