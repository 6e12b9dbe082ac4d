/*
 * Assembles a crate from pictures, lights and particle emitters, then fills in the references,
 * curves and numbers that UIChestComponent's steps read. The art table gives sizes and pivots for
 * each kind, and OnBase uses them to stand the parts on one base point, so one set of curves
 * serves every kind. Parts that must fly with the lid are its children; the rest hang on the root.
 * The curves of successive steps are tuned as a chain, each taking over the scales where the one
 * before stops.
 */
#include "ui/menus/chests/ui_chest_component_layout.h"

#include "engine/ui/ui_particles.h"
#include "ui/kit/kit.h"
#include "ui/menus/chests/ui_chest_component.h"
#include "ui/motion/bump_animations.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

/// How a crate's art stands on its base: the pictures' baked sizes and the pivots that put all three on one point.
struct CrateArt {
    const char* folder;
    Vec2 body;
    // A share of the picture's height, measured from its lower edge: 0.0517 * 232 is about 12, so
    // the base point lies 12 units inside the small body's picture.
    float bodyPivot;
    Vec2 lid;
    // Negative, as the lid's picture lies wholly above the base point: -0.5686 * 204 is about
    // -116, which puts the small lid's lower edge 116 units above the base. A picture of another
    // height needs a new pivot to stay in place.
    float lidPivot;
};

constexpr CrateArt kSmall{"small", {376, 232}, 0.0517f, {376, 204}, -0.5686f};
constexpr CrateArt kMedium{"medium", {432, 232}, 0.0517f, {432, 252}, -0.4127f};
constexpr CrateArt kBig{"big", {488, 232}, 0.0517f, {488, 364}, -0.2308f};
constexpr CrateArt kCardPack{"card_pack", {280, 332}, 0.0241f, {280, 100}, -2.84f};

const CrateArt& ArtOf(ChestType kind) {
    switch (kind) {
        case ChestType::Medium: return kMedium;
        case ChestType::Big: return kBig;
        case ChestType::LocationCardPack: return kCardPack;
        // A kind added to ChestType without a case of its own also ends up with the small art.
        default: return kSmall;
    }
}

/// On the crate's base point, with the picture's own pivot there.
At OnBase(Vec2 size, Vec2 pivot, Vec2 offset = {}) {
    // Both anchors are the same point, so the size is used as given and does not stretch with the
    // parent. With the pivot on the base, scaling a part leaves its foot where it is.
    return {{0.5f, 0}, {0.5f, 0}, pivot, offset, size};
}

// The group sits on the box and the picture is its child, so fading or scaling the box takes the
// picture along. It starts dark, since a step raises the alpha only when its turn comes.
CanvasGroup& AddGroup(Under parent, std::string name, const At& at, const std::string& sprite) {
    UiRect& box = AddBox(parent, std::move(name), at);
    AddImage(box, "Light", At::Fill(), sprite).SetHitTarget(false);
    auto& group = box.Owner().Add<CanvasGroup>();
    group.SetAlpha(0);
    return group;
}

ParticleSystem& AddSparks(Under parent, std::string name, const At& at, const ParticleSettings& settings) {
    UiRect& box = AddBox(parent, std::move(name), at);
    return box.Owner().Add<UiParticles>(settings).System();
}

}  // namespace

UIChestComponent& AddCrate(Under parent, std::string name, const At& at, ChestType kind) {
    const CrateArt& art = ArtOf(kind);
    const std::string folder = std::string("crates/") + art.folder + "/";
    // The crate squashes and grows about its base.
    UiRect& root = AddBox(parent, std::move(name), at.Pivoted({0.5f, 0}));
    // The component sits on the root, so the drop and the impact move and scale the whole crate,
    // while the later steps work on body and lid separately.
    auto& crate = root.Owner().Add<UIChestComponent>();
    // The top of the body, where the lid sits and the light comes out.
    const float mouth = art.body.y * (1 - art.bodyPivot) - 28;

    Image& shadow = AddImage(root, "Shadow", OnBase({art.body.x * 1.25f, 72}, {0.5f, 0.5f}, {0, 4}), "crates/shadow");
    shadow.SetHitTarget(false);
    crate._chestShadow = shadow.Owner().Add<CanvasGroup>();

    // For the small crate `mouth` is 232 * (1 - 0.0517) - 28, about 192 units above the base; for
    // the card pack it is about 296.
    CanvasGroup& glow = AddGroup(
        root, "InnerGlow", OnBase({art.body.x * 1.1f, art.body.x}, {0.5f, 0.2083f}, {0, mouth}), "crates/inner_light");
    crate._bodyItemJumpInternalGlowGroup = glow;
    crate._bodyInternalGlowAnimation = glow.Owner().Add<ScaleBumpAnimationUI>(*glow.Owner().Get<UiRect>());
    crate._bodyInternalGlowAnimation->MaxScale = 1.08f;
    crate._bodyInternalGlowAnimation->AnimationTime = 0.6f;

    UiRect& body = AddBox(root, "Body", OnBase(art.body, {0.5f, art.bodyPivot}));
    AddImage(body, "Picture", At::Fill(), folder + "body").SetHitTarget(false);
    crate._bodyTransform = body;

    crate._bodyItemJumpGlowGroup =
        AddGroup(root, "OuterGlow", OnBase({art.body.x * 1.6f, 160}, {0.5f, 0.5f}, {0, mouth}), "crates/seam_light");

    // A looping emitter: once the final jump has started it, it goes on after that step is over,
    // while the items come out.
    crate._bodyTrailParticleSystem = AddSparks(root, "Sparks", OnBase({art.body.x, 40}, {0.5f, 0.5f}, {0, mouth}),
                                               {.sprites = {Sprite::Find("fx/sparkle"), Sprite::Find("fx/star")},
                                                .rate = 24,
                                                .loop = true,
                                                .shape = {.angle = 60, .arc = 60, .box = {art.body.x * 0.7f, 10}},
                                                .lifetime = {0.6f, 1.1f},
                                                .speed = {180, 420},
                                                .size = {18, 40},
                                                .spin = {-120, 120},
                                                .color = kBrass,
                                                .otherColor = kWhite,
                                                .alphaOverLife = Curve::Smooth({{0, 0}, {0.2f, 1}, {1, 0}})});

    UiRect& lid = AddBox(root, "Lid", OnBase(art.lid, {0.5f, art.lidPivot}));
    crate._lidTransform = lid;
    // The pivot is the trail's top edge, held 30 units above the lid's lower edge, so the trail
    // grows downwards as the final jump raises its height from 0. As a child of the lid it follows
    // the flight.
    UiRect& trail = AddBox(lid, "Trail", {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 30}, {art.lid.x * 0.9f, 0}});
    AddImage(trail, "Picture", At::Fill(), "crates/lid_trail").SetHitTarget(false);
    crate._lidTrailGroup = trail.Owner().Add<CanvasGroup>();
    crate._lidTrailGroup->SetAlpha(0);
    crate._lidTrailSize = {0, 900};
    AddImage(lid, "Picture", At::Fill(), folder + "lid").SetHitTarget(false);
    Image& blink = AddImage(lid, "Blink", At::Fill(), folder + "lid_blink", Color::White().WithAlpha(0));
    blink.SetHitTarget(false);
    crate._lidBlinks = {blink};
    crate._lidParticles = AddSparks(lid, "Sparks", At::Bottom(art.lid.x, 20, 0, 0),
                                    {.sprites = {Sprite::Find("fx/spark"), Sprite::Find("fx/sparkle")},
                                     .burst = 16,
                                     .duration = 0.4f,
                                     .shape = {.angle = 20, .arc = 140, .box = {art.lid.x * 0.8f, 6}},
                                     .lifetime = {0.4f, 0.8f},
                                     .speed = {160, 360},
                                     .size = {14, 30},
                                     .color = kWhite,
                                     .otherColor = kBrass,
                                     .gravity = {0, -500},
                                     .alphaOverLife = Curve::Linear({{0, 1}, {1, 0}})});

    // A child of the root, not of the lid, so the flash stays over the mouth while the lid flies
    // off.
    crate._lidFlashGroup = AddGroup(root, "Flash", OnBase({560, 560}, {0.5f, 0.5f}, {0, mouth + 30}), "crates/flash");

    crate._chestImpactParticles = AddSparks(root, "Dust", OnBase({art.body.x * 1.2f, 20}, {0.5f, 0.5f}, {0, 10}),
                                            {.sprites = {Sprite::Find("crates/dust")},
                                             .burst = 12,
                                             .duration = 0.3f,
                                             .shape = {.angle = 0, .arc = 180, .box = {art.body.x, 10}},
                                             .lifetime = {0.35f, 0.7f},
                                             .speed = {80, 260},
                                             .size = {40, 90},
                                             .color = Color(0.86f, 0.8f, 0.7f, 0.9f),
                                             .drag = 3,
                                             .sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 1.3f}}),
                                             .alphaOverLife = Curve::Linear({{0, 0.9f}, {1, 0}})});

    // The show. Scales are factors of the crate's own size; heights are units of its parent.
    crate._jumpHeight = 260;
    // This curve has to end at 1 and the hop curves at 0, or the crate would not land on its
    // finish position. The hop adds its full 260 units at t = 0.45.
    crate._jumpCurvePosition = Curve::Smooth({{0, 0}, {1, 1}});
    crate._jumpCurveJumpX = Curve::Constant(0);
    crate._jumpCurveJumpY = Curve::Smooth({{0, 0}, {0.45f, 1}, {1, 0}});
    crate._jumpScaleCurveX = Curve::Smooth({{0, 0}, {1, 1}});
    crate._jumpScaleCurveY = Curve::Smooth({{0, 0}, {1, 1}});
    crate._jumpShadowAlphaCurve = Curve::Linear({{0, 0}, {0.6f, 0.3f}, {1, 1}});

    // Unlike the drop's scale curves, which are shares of the way to the target, these are the
    // scales themselves, so their last values are the size the crate keeps.
    crate._impactScaleCurveX = Curve::Smooth({{0, 1.18f}, {0.4f, 0.92f}, {1, 1}});
    crate._impactScaleCurveY = Curve::Smooth({{0, 0.8f}, {0.4f, 1.08f}, {1, 1}});

    crate._lidBlinkCurve = Curve::Linear({{0, 0}, {0.25f, 0.9f}, {0.5f, 0}, {0.75f, 0.9f}, {1, 0}});

    crate._bodyScaleCurve = Curve::Smooth({{0, 1}, {0.7f, 1.06f}, {1, 1.04f}});
    crate._lidScaleCurve = Curve::Smooth({{0, 1}, {0.7f, 1.08f}, {1, 1.05f}});
    crate._lidJumpCurve = Curve::Smooth({{0, 0}, {0.6f, 1}, {1, 0.7f}});
    crate._lidJumpHeight = 26;
    // At 0.6 of 0.33 s, about 0.2 s into the step, just as the lift curve reaches its top of 26
    // units.
    crate._lidParticlesEmitTime = 0.6f;

    // The first keys repeat the prewarm's last ones, 1.05 for the lid and 1.04 for the body, and
    // the final jump's body curves begin at this step's last 1.08 and 0.92. Change one side of
    // such a pair alone and the crate jerks between steps.
    crate._lidScaleCurveLidFlash = Curve::Smooth({{0, 1.05f}, {0.7f, 1.14f}, {1, 1.1f}});
    crate._bodyScaleXCurveLidFlash = Curve::Smooth({{0, 1.04f}, {0.7f, 0.94f}, {1, 1.08f}});
    crate._bodyScaleYCurveLidFlash = Curve::Smooth({{0, 1.04f}, {0.7f, 1.1f}, {1, 0.92f}});
    // The group flares over the last 0.18 s of the lid's 0.33 s, and dies out with the lid's flight.
    crate._lidFlashGroupDuration = 0.18f;
    // Zero up to u = 0.25, so the flash is still dark when its own animation begins. In the final
    // jump u drops below 0.25 at about t = 0.79, and the flash is out before the step ends.
    crate._lidFlashGroupAlphaCurve = Curve::Linear({{0, 0}, {0.25f, 0}, {0.6f, 1}, {1, 1}});
    crate._lidFlashGroupInitZRotation = 45;
    crate._lidFlashGroupRotateCurve = Curve::Linear({{0, 0}, {1, 1}});
    crate._lidFlashGroupScaleCurve = Curve::Smooth({{0, 0.2f}, {1, 1.2f}});

    crate._lidFinalJumpCurve = Curve::Smooth({{0, 0}, {1, 1}});
    crate._bodyFinalJumpScaleX = Curve::Smooth({{0, 1.08f}, {0.5f, 0.96f}, {1, 1}});
    crate._bodyFinalJumpScaleY = Curve::Smooth({{0, 0.92f}, {0.5f, 1.06f}, {1, 1}});
    crate._lidTrailSizeCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0.6f}});

    // Both pop curves begin and end at 1, where the final jump leaves the body, so pops can follow
    // one another without a jerk.
    crate._bodyItemPopScaleX = Curve::Smooth({{0, 1}, {0.35f, 1.1f}, {0.7f, 0.97f}, {1, 1}});
    crate._bodyItemPopScaleY = Curve::Smooth({{0, 1}, {0.35f, 0.88f}, {0.7f, 1.04f}, {1, 1}});

    crate._bodyItemJumpGlowAlphaCurve = Curve::Linear({{0, 0}, {0.3f, 1}, {1, 0}});
    crate._bodyItemJumpGlowScaleCurve = Curve::Smooth({{0, 0.6f}, {1, 1.2f}});
    crate._bodyItemJumpInternalGlowAlphaCurve = Curve::Linear({{0, 0.5f}, {0.3f, 1}, {1, 0.7f}});
    crate._bodyItemJumpInternalScaleCurve = Curve::Smooth({{0, 0.9f}, {0.3f, 1.1f}, {1, 1}});
    return crate;
}

}  // namespace Quarn::UI
