/*
 * Picks the mask that a renderer obeys. For gathers the running masks whose box overlaps the given
 * bounds, then climbs from the object until an ancestor contains one of them.
 */
#include "engine/draw/sprite_mask.h"

#include "engine/draw/affine.h"
#include "engine/draw/roster.h"
#include "engine/scene/object.h"

namespace Engine {

const SpriteMask* SpriteMask::For(const Object& object, const Rect& bounds) {
    std::vector<const SpriteMask*> overlapping;
    for (const SpriteMask* mask : Roster<SpriteMask>::Members()) {
        const Rect covered = Affine(mask->Owner().WorldMatrix()).Box(mask->_sprite.Bounds());
        if (mask->_sprite && covered.Overlaps(bounds)) overlapping.push_back(mask);
    }
    for (const Object* ancestor = &object; ancestor; ancestor = ancestor->Parent()) {
        for (const SpriteMask* mask : overlapping) {
            if (mask->Owner().IsInside(*ancestor)) return mask;
        }
    }
    // An overlapping mask outside the object's whole tree still counts; the one enabled first
    // wins.
    return overlapping.empty() ? nullptr : overlapping.front();
}

void SpriteMask::OnEnable() {
    Roster<SpriteMask>::Join(*this);
}

void SpriteMask::OnDisable() {
    Roster<SpriteMask>::Leave(*this);
}

}  // namespace Engine
