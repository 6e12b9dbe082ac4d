/*
 * Dresses a figure made of interface images by changing the sprites of its limbs and hanging
 * detail images under them. Detail images circulate between `_detailsActive`, keyed by limb, and
 * `_detailsPool`, so a new one is made only when the pool is empty.
 */
#include "ui/menus/wardrobe/pilot_skinner_ui.h"

#include "data/catalogue/skins_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

using namespace Engine;

namespace Quarn::UI {

namespace {

bool IsLimb(SkinPartElement part) {
    // The range check guards the index into `_limbs`: a negative value becomes a huge one in the
    // cast and fails too.
    return part != SkinPartElement::None && static_cast<std::size_t>(part) < PilotSkinnerUI::kLimbCount;
}

}  // namespace

Object* PilotSkinnerUI::GetPartTransform(SkinPartElement part) const {
    Image* limb = Limb(part);
    return limb ? &limb->Owner() : nullptr;
}

Image* PilotSkinnerUI::Limb(SkinPartElement part) const {
    if (!IsLimb(part)) return nullptr;
    const Ref<Image>& limb = _limbs[static_cast<std::size_t>(part)];
    return limb ? limb.Get() : nullptr;
}

Image* PilotSkinnerUI::Detail(SkinPartElement part) const {
    const Ref<Image> detail = _detailsActive.ValueOr(part);
    return detail ? detail.Get() : nullptr;
}

void PilotSkinnerUI::OnEnable() {
    // `OnDisable` reads the same flag, so changing it while the figure is enabled would run one
    // base call without its partner.
    if (!CustomSkinUpdate) BasePilotSkinner::OnEnable();
}

void PilotSkinnerUI::OnDisable() {
    if (!CustomSkinUpdate) BasePilotSkinner::OnDisable();
}

void PilotSkinnerUI::SetPartSprite(SkinPartElement part, const Sprite& sprite) {
    if (Image* limb = Limb(part)) limb->SetSprite(sprite);
}

void PilotSkinnerUI::ApplyDetails(const Skin& skin) {
    for (const auto& entry : skin.GetSkinPartDetailItem()) {
        Image* limb = Limb(entry.SkinPart);
        // The limb's picture sets the detail's scale, so a limb without one is skipped and keeps
        // the detail it has.
        if (!limb || !limb->GetSprite()) continue;
        // A second detail for the same limb takes the place of the first.
        RemoveDetail(entry.SkinPart);

        const Vec2 r = limb->Owner().Get<UiRect>()->Size();
        const Vec2 s = limb->GetSprite().Size();
        // The largest scale at which the whole picture fits the limb's rectangle. A 100 by 200
        // sprite in a 100 by 100 rectangle gives 0.5, limited by height.
        const float k = s.x / s.y < r.x / r.y ? r.y / s.y : r.x / s.x;

        Ref<Image> detail;
        if (_detailsPool.empty()) {
            detail = Instantiate(*_detailTemplate, &limb->Owner());
        } else {
            detail = _detailsPool.front();
            _detailsPool.erase(_detailsPool.begin());
        }
        _detailsActive[entry.SkinPart] = detail;

        const Sprite sprite = Sprite::Find(entry.Model);
        Object& object = detail->Owner();
        // A pooled image still hangs, inactive, under the limb that last used it.
        object.SetParent(&limb->Owner(), false);
        object.SetActive(true);
        detail->SetSprite(sprite);
        auto& rect = *object.Get<UiRect>();
        // Offsets are measured from the limb's joint, which is its pivot.
        const Vec2 joint = limb->Owner().Get<UiRect>()->Pivot();
        rect.SetAnchors(joint, joint);
        rect.SetPivot(sprite.Pivot());
        rect.SetSize(sprite.Size() * k);
        rect.SetAnchoredPosition(entry.Offset * k);
        object.SetName(sprite.Name());
    }
}

void PilotSkinnerUI::RemoveDetail(SkinPartElement part) {
    // This copy keeps the image at hand after its map entry is erased. For a limb without a detail
    // nothing is erased and the call ends there.
    const Ref<Image> detail = _detailsActive.ValueOr(part);
    if (!_detailsActive.erase(part)) return;
    detail->Owner().SetActive(false);
    _detailsPool.push_back(detail);
}

}  // namespace Quarn::UI
