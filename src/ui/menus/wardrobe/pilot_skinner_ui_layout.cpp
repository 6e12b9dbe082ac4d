/*
 * Builds a standing pilot in two passes over the limbs: the first measures the whole figure, the
 * second creates an image for each limb at the scale that fits the box. All positions are relative
 * to a root at the hips, which also holds the detail template and the finished component.
 */
#include <algorithm>
#include <limits>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "rover/pilot/pilot_template.h"
#include "ui/menus/wardrobe/pilot_skinner_ui.h"

using namespace Engine;

namespace Quarn::UI {

namespace {

/// A limb's picture, in pixels from the hips.
Rect LimbBounds(const PilotLimb& limb, const Sprite& sprite) {
    const Vec2 joint = limb.position * sprite.PixelsPerUnit();
    // A joint at (10, 20) with a centred pivot and a 40 by 60 sprite gives corners (-10, -10) and
    // (30, 50).
    const Vec2 min = joint - sprite.Pivot() * sprite.Size();
    return {min, min + sprite.Size()};
}

}  // namespace

PilotSkinnerUI& PilotSkinnerUI::Create(UiRect& box, bool customSkinUpdate, bool showDetails) {
    std::vector<PilotLimb> limbs = PilotLimbs(PilotPose::Standing);
    // Later children are drawn above earlier ones.
    std::ranges::stable_sort(limbs, {}, &PilotLimb::order);

    // The corners start inverted, so the first limb's bounds replace both, whatever their sign.
    Rect figure{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const PilotLimb& limb : limbs) {
        const Rect bounds = LimbBounds(limb, Sprite::Find(limb.sprite));
        figure.min = glm::min(figure.min, bounds.min);
        figure.max = glm::max(figure.max, bounds.max);
    }
    // A figure 400 high in a box 200 high gets 0.5. Without a positive height the scale stays 1,
    // which avoids dividing by zero.
    const float scale = figure.Size().y > 0 ? box.Height() / figure.Size().y : 1;

    UiRect& root = UiRect::Create("Pilot", &box.Owner());
    root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root.SetSize({0, 0});
    // The hips sit where the middle of the figure comes to the middle of the box.
    root.SetAnchoredPosition(-figure.Centre() * scale);

    Limbs images;
    for (const PilotLimb& limb : limbs) {
        const Sprite sprite = Sprite::Find(limb.sprite);
        UiRect& rect = UiRect::Create(limb.name, &root.Owner());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot(sprite.Pivot());
        rect.SetSize(sprite.Size() * scale);
        rect.SetAnchoredPosition(limb.position * sprite.PixelsPerUnit() * scale);
        rect.Owner().SetLocalAngle(limb.angle);
        auto& image = rect.Owner().Add<Image>(sprite);
        image.SetHitTarget(false);
        // `at` throws for an element outside the array, where plain indexing would write past its
        // end.
        images.at(static_cast<std::size_t>(limb.element)) = image;
    }

    // Stays inactive as a template; `ApplyDetails` copies it and activates the copies.
    UiRect& detail = UiRect::Create("Detail", &root.Owner());
    detail.Owner().Add<Image>().SetHitTarget(false);
    detail.Owner().SetActive(false);

    return root.Owner().Add<PilotSkinnerUI>(std::move(images), detail.Owner().Get<Image>(), customSkinUpdate,
                                            showDetails);
}

}  // namespace Quarn::UI
