/*
 * Builds the planet view in one of two shapes: a claimable stage with a square picture, or a plain
 * title with a picture twice as wide and the claim look taken away. The frame comes first because
 * it gives the plate that holds everything else.
 */
#include "ui/kit/kit.h"
#include "ui/menus/star_road/planet_title_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

PlanetTitleUI& PlanetTitleUI::Create(Under parent, std::string name, const At& at, bool withButton) {
    Object& root = AddBox(parent, std::move(name), at).Owner();
    root.SetActive(false);
    auto& view = root.Add<PlanetTitleUI>();
    Image& plate = view.BuildFrame(withButton);
    const Vec2 size = at.sizeDelta;
    const float side = size.y * 0.86f;
    // A title has the room to show the planet's landscape wide.
    const float picture = withButton ? side : side * 2;
    // The 70 is the 18 before the picture, the 28 at the right edge and a gap of 24. A stage of
    // 440 by 196 has a picture of about 169, which leaves about 201 for the words.
    const float words = size.x - picture - 70;
    view._planetSprite = AddIcon(plate, "Planet", At::Left(picture, side, 18, 0));
    view._rectTransform = view._planetSprite->Box();
    const float biome = size.y * 0.3f;
    view._planetBiomeSprite = AddIcon(plate, "Biome", At::BottomLeft(biome, biome, 14 + picture - biome * 0.7f, 10));
    view._planetName =
        AddText(plate, "Name", At::TopRight(words, size.y * 0.34f, -28, -size.y * 0.12f), kLabel.Right().In(kBrass));
    UiRect& progress = AddBox(plate, "Progress", At::BottomRight(words, size.y * 0.36f, -28, size.y * 0.12f));
    view._planetProgressContainer = progress.Owner();
    view._planetProgressText = AddPill(progress, "Stars", At::Right(std::min(words, 260.0f), 72), "star");
    if (!withButton) {
        // A title that claims nothing has no claimable look.
        view._border->Owner().Parent()->SetActive(false);
        // The objects are hidden through these references before the references are emptied. On a
        // title both stay empty.
        view._border = {};
        view._openReadyShineAnimation->SetActive(false);
        view._openReadyShineAnimation = {};
    }
    view.RaiseMarks();
    return view;
}

}  // namespace Quarn::UI
