/*
 * Builds the objects of a reward stage and gives the components their references and tween values;
 * no tween is played here. AddRewardStage lays one full-size box per component over the same area,
 * and each builder calls AddCommon first, then adds its own picture. The scale is multiplied into
 * sizes and offsets instead of being set on the objects, which leaves their own scale free for the
 * pops. Below scale 1 the counter and the progress bar are not made, so those references stay
 * empty and the components must allow for that.
 */
#include "engine/base/format.h"
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/kit/kit.h"
#include "ui/menus/rewards/reward_window_components.h"
#include "ui/menus/wardrobe/pilot_skinner_ui.h"
#include "ui/top_panel/currency_slot.h"
#include "ui/widgets/card_slider_animation_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

/// The part's card against the size of a card in the lists: on the big stage, and on a card of the summary.
constexpr float kStageCardScale = 1.25f;
// Multiplied by the stage scale as well: at scale 0.4 a summary card is 1.55 * 0.4 = 0.62 of a
// list card, where the stage factor would give 0.5.
constexpr float kSummaryCardScale = 1.55f;

/// The timing of every pop: out from nothing, a little past full size, and back.
SequenceData<Vec3> Pop(float duration, float delayScale = 0) {
    // `delayScale` is the scale the pop starts from, not a wait. The end is fixed at 1, so a
    // piece's size has to be in its rect.
    return {Vec3(delayScale), Vec3(1), duration, Ease::OutBack};
}

/// The title, the rays and the amount that each kind shares. Sizes are for the full stage; `s` scales them.
void AddCommon(UIRewardWindowContainerComponent& component, UiRect& box, float s) {
    // Added before the caller's picture, because the rays belong behind it.
    UiRect& shine = AddBox(box, "Rays", At::Centre(900 * s, 900 * s, 0, 40 * s));
    component._shineContainer = shine;
    // The alpha set here lasts: ShineImageSequence changes the colour but keeps the rays' own
    // alpha.
    component._shineImage = UIRaysShaderComponent::CreateSunburst(shine, kBrass.WithAlpha(0.7f));
    component._shineImageScaleSequenceData = Pop(0.35f);
    // On a summary card the title drops 24 units from the top edge, a fixed distance that does not
    // shrink with `s`.
    component._header =
        AddText(box, "Title", At::Top(1300 * s, 110 * s, 0, s < 1 ? -24 : 0), kHuge.Sized(88 * s).In(kBrass));
    component._headerScaleSequence = Pop(0.25f);
    component._rewardValue = AddText(box, "Amount", At::Centre(900 * s, 100 * s, 0, -230 * s), kHuge.Sized(80 * s));
    component._rewardValueScaleSequence = Pop(0.25f);
}

UIRewardWindowCurrencyComponent& AddCurrency(UiRect& stage, float s) {
    UiRect& box = AddBox(stage, "Currency", At::Fill());
    auto& component = box.Owner().Add<UIRewardWindowCurrencyComponent>();
    AddCommon(component, box, s);
    // Shares the rays' centre, 40 * s above the middle, so the sunburst spreads evenly around the
    // picture.
    component._currencyImage = AddIcon(box, "Picture", At::Centre(360 * s, 360 * s, 0, 40 * s));
    component._currencyImageSequenceData = Pop(0.35f);
    // Sizes in this branch are plain numbers, so a scale above 1 would enlarge the picture but not
    // the counter.
    if (s >= 1) {
        component._barHeader = AddText(box, "YourCurrency", At::Bottom(700, 56, 0, 96), kLabel.In(kPale));
        component._currencyBar = CurrencySlot::Create(box, "Counter", At::Bottom(360, 72, 0, 10));
        component._currencyBarSequenceData = Pop(0.2f);
    }
    return component;
}

UIRewardWindowPartComponent& AddPart(UiRect& stage, float s) {
    UiRect& box = AddBox(stage, "Part", At::Fill());
    auto& component = box.Owner().Add<UIRewardWindowPartComponent>();
    AddCommon(component, box, s);
    // A second reference to the rays from AddCommon, not a second object: hiding or scaling
    // through one name shows through the other.
    component._defaultShineContainer = component._shineContainer;
    // On a card of the summary the part stands without its bar below it, and a little larger, so that its outline reads
    // beside the currencies' pictures.
    const bool isSummary = s < 1;
    const float card = (isSummary ? kSummaryCardScale : kStageCardScale) * s;
    // On a summary card the part stands higher than its rays: at scale 0.4 it is 30 above the
    // middle and they are 16.
    const float rise = (isSummary ? 75 : 40) * s;
    UiRect& container = AddBox(box, "Card", At::Centre(kCardSize.x * card, kCardSize.y * card, 0, rise));
    component._partContainer = container;
    // The negative inset makes the glow reach 90 * s past each edge of the card. It is added
    // before the face to lie behind it, and so sits outside "New" and needs hiding through its own
    // reference.
    component._partImageNewBackground = AddImage(container, "NewGlow", At::Fill(-90 * s), "ui/kit/glow", kGo).Owner();
    component._partCard = AddCard(container, "Face", At::Fill());
    component._partImageSequenceData = Pop(0.35f);
    // The ribbon and the glint that crosses the card belong to a new part alone, and hide with it.
    UiRect& fresh = AddBox(container, "New", At::Fill());
    component._partImageNewContainer = fresh.Owner();
    component._partImageNewText = AddRibbon(fresh, "Label", At::TopRight(220 * s, 80 * s, 70 * s, 30 * s),
                                            Words(Presets::InGameText::NEW), Hue::Stop);
    // Starts at three times its size and shrinks, so the ribbon lands on the card like a stamp,
    // dipping a little under full size before it settles.
    component._partImageNewTextSequenceData = {Vec3(3), Vec3(1), 0.25f, Ease::OutBack};
    UiRect& sparkle = AddIcon(fresh, "Sparkle", At::Centre(90 * s, 90 * s), "fx/sparkle").Box();
    component._partTransformNewShine = sparkle;
    // Offsets from the lower right to the upper left. They need `s` just as the sizes do: at 0.4
    // the glint runs from (52, -60) to (-48, 60).
    component._partImageNewShineSequenceData = {{130 * s, -150 * s}, {-120 * s, 150 * s}, 0.35f, Ease::OutQuad};
    // Hangs from the outer box, not from "New", so hiding the ribbon does not hide this line.
    component._partUnlockedText =
        AddText(box, "Unlocked", At::Centre(900 * s, 56 * s, 0, -300 * s), kLabel.Sized(44 * s).In(kGo));
    if (s >= 1) {
        UiRect& bar = AddBox(box, "Progress", At::Bottom(620, 120, 0, 0));
        component._partsBarContainer = bar;
        UiRect& sliderBox = AddBox(bar, "Cards", At::Bottom(560, 52, 20, 20));
        component._partsBarSlider = CardSliderAnimationUI::Create(sliderBox, CardSliderAnimationUI::Header::Always);
        component._partsBarSequenceData = Pop(0.2f);
        component._partsBarFadeOutSequenceData = {1, 0, 0.4f, Ease::OutQuad};
        // Takes the same strip as the slider, which spans 20 to 72 from the bottom against 10 to
        // 82 here. The two fades, 1 to 0 for the slider and 0 to 1 for the coins, let one give way
        // to the other.
        component._currencySlot = CurrencySlot::Create(bar, "Coins", At::Bottom(360, 72, 0, 10));
        component._currencySlotFadeInSequenceData = {0, 1, 0.3f, Ease::OutQuad};
    }
    return component;
}

UIRewardWindowPilotSkinComponent& AddSkin(UiRect& stage, float s) {
    UiRect& box = AddBox(stage, "Skin", At::Fill());
    auto& component = box.Owner().Add<UIRewardWindowPilotSkinComponent>();
    AddCommon(component, box, s);
    component._newShineContainer = component._shineContainer;
    UiRect& container = AddBox(box, "Outfit", At::Centre(460 * s, 560 * s, 0, 40 * s));
    component._partContainer = container;
    component._partImageSequenceData = Pop(0.35f);
    Image& glow = AddImage(container, "NewGlow", At::Fill(-70 * s), "ui/kit/glow", kBrass.WithAlpha(0.7f));
    component._partImageNewBackground = glow.Box();
    UiRect& figure = AddBox(container, "Pilot", At::Fill());
    component._skinnerUI = PilotSkinnerUI::Create(figure, true);
    // A frame over where each kind of piece is worn on the figure, as shares of its height from the top.
    const auto addSlot = [&](std::string name, float top, float height) {
        // 560 repeats the height of "Outfit", so the two must change together. At scale 1 the
        // torso frame starts 190.4 down and ends at 358.4, while the legs start at 347.2; the
        // overlap does not matter as long as one frame shows at a time.
        UiRect& slot = AddBox(container, std::move(name), At::Top(260 * s, height * 560 * s, 0, -top * 560 * s));
        AddImage(slot, "Frame", At::Fill(), "ui/kit/rounded_outline", kTeal).SetHitTarget(false);
        return Ref<UiRect>(slot);
    };
    component._headContainer = addSlot("Head", 0.02f, 0.34f);
    component._torsoContainer = addSlot("Torso", 0.34f, 0.3f);
    component._pantsContainer = addSlot("Pants", 0.62f, 0.38f);
    UiRect& fresh = AddBox(container, "New", At::TopRight(220 * s, 80 * s, 60 * s, 0));
    component._partImageNewContainer = fresh;
    component._partImageNewText = AddRibbon(fresh, "Label", At::Fill(), Words(Presets::InGameText::NEW), Hue::Stop);
    component._partImageNewTextSequenceData = {Vec3(3), Vec3(1), 0.25f, Ease::OutBack};
    // Unlike the part's glint, this one is a child of the outfit box and not of "New", so it has
    // to be hidden separately.
    UiRect& sparkle = AddIcon(container, "Sparkle", At::Centre(90 * s, 90 * s), "fx/sparkle").Box();
    component._partTransformNewShine = sparkle;
    component._partImageNewShineSequenceData = {{150 * s, -200 * s}, {-140 * s, 220 * s}, 0.35f, Ease::OutQuad};
    return component;
}

UIRewardWindowStarPassComponent& AddStarPass(UiRect& stage, float s) {
    UiRect& box = AddBox(stage, "StarPass", At::Fill());
    auto& component = box.Owner().Add<UIRewardWindowStarPassComponent>();
    AddCommon(component, box, s);
    component._defaultShineContainer = component._shineContainer;
    UiRect& pass = AddBox(box, "Pass", At::Centre(400 * s, 400 * s, 0, 40 * s));
    component._passContainer = pass;
    component._passShineImageTop = AddImage(pass, "Glow", At::Fill(-60 * s), "ui/kit/glow", kBrass);
    AddIcon(pass, "Star", At::Fill(30 * s), "star_road");
    component._passImageStartColorAnimation = kWhite;
    component._passImageFinishColorAnimation = kBrass.WithAlpha(0.6f);
    // Ends at 1.25, past full size, leaving the separate finish values of the component to bring
    // the pass back to 1.
    component._passImageStartSequenceData = {Vec3(0), Vec3(1.25f), 0.4f, Ease::OutBack};
    const auto addStars = [&](std::string name, const At& at, Ref<CanvasGroup>& group, Ref<Object>& stars) {
        UiRect& burst = AddBox(pass, std::move(name), at);
        // One group per burst lets its six stars fade together through a single alpha.
        group = burst.Owner().Add<CanvasGroup>();
        for (int i = 0; i < 6; ++i) {
            const float angle = 3.14159f * 2 * i / 6;
            // The ring just fits its box: 0.42 of the width plus half a star, 0.08, makes 0.5. For
            // the big burst at scale 1 that is 268.8 + 51.2 = 320, half of 640.
            const float radius = at.sizeDelta.x * 0.42f;
            AddIcon(burst, Format("Star{0}", i),
                    At::Centre(at.sizeDelta.x * 0.16f, at.sizeDelta.x * 0.16f, radius * std::cos(angle),
                               radius * std::sin(angle)),
                    "fx/star");
        }
        stars = burst.Owner();
    };
    // The big ring lies outside the pass, 268.8 from its centre against a half width of 200; the
    // small one, at 176.4, lies over its edge.
    addStars("BigStars", At::Centre(640 * s, 640 * s), component._uiParticleBigStarAnimation,
             component._uiParticleBigStar);
    addStars("SmallStars", At::Centre(420 * s, 420 * s), component._uiParticleSmallStarAnimation,
             component._uiParticleSmallStar);
    // Placed on the same spot as the amount from AddCommon, so the two would overlap if both held
    // text.
    component._barHeader =
        AddText(box, "Activated", At::Centre(900 * s, 90 * s, 0, -230 * s), kTitle.Sized(64 * s).In(kGo));
    component._headerBarSequenceData = Pop(0.25f);
    return component;
}

}  // namespace

UIRewardWindowItemAnimation& AddRewardStage(Under parent, std::string name, const At& at, float scale) {
    UiRect& stage = AddBox(parent, std::move(name), at);
    // A card of the summary stands on a plate of its own.
    if (scale < 1) AddPlate(stage, "Plate", At::Fill());
    auto& item = stage.Owner().Add<UIRewardWindowItemAnimation>();
    item._currencyComponent = AddCurrency(stage, scale);
    item._partComponent = AddPart(stage, scale);
    item._skinComponent = AddSkin(stage, scale);
    item._starPassComponent = AddStarPass(stage, scale);
    // Comes after the four references are set, so that the reset finds the components and the
    // stage is handed over in its starting state.
    item.ResetAnimation();
    return item;
}

}  // namespace Quarn::UI
