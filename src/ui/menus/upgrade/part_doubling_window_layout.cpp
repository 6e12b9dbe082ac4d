/*
 * Lays out the doubling window: a dark backdrop, and on it a stage with rays, header, icon, stars,
 * two lines of text and the continue button. Build also hands the window the references that its
 * show animates, so they have to be set here before the window is opened.
 */
#include "engine/draw/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_particles.h"
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/kit/kit.h"
#include "ui/menus/upgrade/part_doubling_animation_ui.h"
#include "ui/menus/upgrade/part_doubling_window.h"
#include "ui/motion/element_animations.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

// The stage is twice this wide and 200 taller, 1800 by 1100, while the rays and the star field are
// squares of this side.
constexpr float kStageSide = 900;
constexpr float kIconSide = 380;

}  // namespace

void PartDoublingWindow::Build(PartDoublingWindow& window) {
    AddBackdrop(window, 0.86f);
    UiRect& stage = AddBox(window, "Stage", At::Centre(kStageSide * 2, kStageSide + 200, 0, -40));
    AddWindowAnimation(window, stage);

    UiRect& rays = AddBox(stage, "Rays", At::Centre(kStageSide, kStageSide, 0, 60));
    UIRaysShaderComponent::CreateSunburst(rays, kBrass.WithAlpha(0.6f));
    AddImage(rays, "Glow", At::Fill(160), "glow", kTeal.WithAlpha(0.45f));

    UiRect& header = AddBox(stage, "Header", At::Top(1500, 130, 0, 0));
    window._headerAnimation = header.Owner().Add<FadeScaleAnimationUI>(header, header.Owner().Add<CanvasGroup>());
    window._headerText = AddText(header, "Title", At::Fill(), kHuge.In(kBrass));

    // The same offset of 60 as the rays and the stars, so that all three share one centre on the
    // stage.
    UiRect& icon = AddBox(stage, "Part", At::Centre(kIconSide, kIconSide, 0, 60));
    window._partDoublingAnim = PartDoublingAnimationUI::Create(icon);

    UiRect& stars = AddBox(stage, "Stars", At::Centre(kStageSide, kStageSide, 0, 60));
    // At 7 a second, each living 1.2 to 2 s, about 8 to 14 stars are alive at a time; their box
    // measures 630 by 540.
    const ParticleSettings starSettings{.sprites = {Sprite::Find("fx/star"), Sprite::Find("fx/sparkle")},
                                        .rate = 7,
                                        .loop = true,
                                        .shape = {.box = {kStageSide * 0.7f, kStageSide * 0.6f}},
                                        .lifetime = {1.2f, 2},
                                        .speed = {10, 40},
                                        .size = {26, 52},
                                        .spin = {-90, 90},
                                        .color = kBrass,
                                        .otherColor = kWhite,
                                        .alphaOverLife = Curve::Smooth({{0, 0}, {0.3f, 1}, {1, 0}})};
    window._starParticles = stars.Owner().Add<UiParticles>(starSettings).System();

    window._partNameText = AddText(stage, "Name", At::Bottom(1200, 90, 0, 290), kTitle);
    window._extraCopyText = AddText(stage, "Copies", At::Bottom(1000, 70, 0, 210), kHeading.In(kGo));

    UiRect& next = AddBox(stage, "Next", At::Bottom(520, 120, 0, 40));
    // The group sits on the button's parent, so the window can fade it and let taps through
    // separately from switching the button itself on and off.
    window._continueCanvas = next.Owner().Add<CanvasGroup>();
    window._continueButton = AddButton(next, "Continue", At::Fill(), Hue::Go, Presets::InGameText::CONTINUE);

    window._topPanelState.ShowBackground = false;
}

}  // namespace Quarn::UI
