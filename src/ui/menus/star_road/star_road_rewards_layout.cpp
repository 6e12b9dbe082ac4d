/*
 * Builds the inactive templates of three reward kinds on a shared plan: a square picture at the
 * left of the frame's plate and right-aligned words beside it. The picture is sized by the height
 * of the box and the words get the width that remains, so the box must be wider than the picture
 * plus 70.
 */
#include "ui/kit/kit.h"
#include "ui/menus/star_road/star_road_rewards.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

/// An inactive box that holds the view, so that the kinds share their frame.
template <class T>
T& AddReward(Under parent, std::string name, const At& at) {
    // The root is switched off here, so a copy of the template has to be switched on by whoever
    // places it.
    Object& root = AddBox(parent, std::move(name), at).Owner();
    root.SetActive(false);
    return root.Add<T>();
}

}  // namespace

StarRoadCurrencyUI& StarRoadCurrencyUI::Create(Under parent, std::string name, const At& at) {
    auto& view = AddReward<StarRoadCurrencyUI>(parent, std::move(name), at);
    Image& plate = view.BuildFrame(true);
    const Vec2 size = at.sizeDelta;
    const float side = size.y * 0.78f;
    // Added before the icon so that it lies behind it. At a height of 196 the icon is about 153
    // wide and the beam about 191; the offsets 26 and 6 bring both middles to about 102.
    view._beamImage = AddImage(plate, "Beam", At::Left(side * 1.25f, side * 1.25f, 6, 0), "glow");
    view._rewardIcon = AddIcon(plate, "Icon", At::Left(side, side, 26, 0));
    view._amount = AddText(plate, "Amount", At::Right(size.x - side - 70, size.y * 0.42f, -28, 0), kHeading.Right());
    view.RaiseMarks();
    return view;
}

StarRoadPartRewardUI& StarRoadPartRewardUI::Create(Under parent, std::string name, const At& at) {
    auto& view = AddReward<StarRoadPartRewardUI>(parent, std::move(name), at);
    Image& plate = view.BuildFrame(true);
    const Vec2 size = at.sizeDelta;
    const float side = size.y * 0.74f;
    const float words = size.x - side - 70;
    view._shineSprite = AddImage(plate, "PartShine", At::Left(side * 1.3f, side * 1.3f, 4, 0), "glow", kBrass);
    view._partSprite = AddIcon(plate, "Part", At::Left(side, side, 28, 0));
    // The name takes 0.16 to 0.46 of the height from the top and the count 0.48 to 0.84, so only
    // 0.02 parts them. Raising either height by more makes them overlap.
    view._name =
        AddText(plate, "Name", At::TopRight(words, size.y * 0.3f, -28, -size.y * 0.16f), kSmall.Right().In(kPale));
    view._count = AddText(plate, "Count", At::BottomRight(words, size.y * 0.36f, -28, size.y * 0.16f), kLabel.Right());
    view.RaiseMarks();
    return view;
}

PartPackUI& PartPackUI::Create(Under parent, std::string name, const At& at) {
    auto& view = AddReward<PartPackUI>(parent, std::move(name), at);
    Image& plate = view.BuildFrame(true);
    const Vec2 size = at.sizeDelta;
    const float side = size.y * 0.82f;
    view._uiImagePack = AddIcon(plate, "Pack", At::Left(side, side, 22, 0));
    // This is the picture's rectangle, not that of the whole view.
    view._rectTransform = view._uiImagePack->Box();
    view._name = AddText(plate, "Name", At::Right(size.x - side - 70, size.y * 0.6f, -28, 0), kSmall.Right().Wrapped());
    view.RaiseMarks();
    return view;
}

}  // namespace Quarn::UI
