/*
 * Builds a mission stop from a root that holds the route and a circle that holds everything else.
 * All measures are shares of the side, so a stop can be made at any size.
 */
#include "ui/kit/kit.h"
#include "ui/menus/missions/mission_button_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

MissionButtonUI& MissionButtonUI::Create(Under parent, std::string name, float side) {
    Object& root = AddBox(parent, std::move(name), At::Size(side, side)).Owner();
    // Done before the component is added: OnCreate subscribes to _button, which is set only
    // further down.
    root.SetActive(false);
    auto& stop = root.Add<MissionButtonUI>();
    // The route runs on to the right, under the circle.
    stop._routeToNext = AddImage(root, "Route", At::Left(side, side * 0.12f, side / 2, 0), "", kBrass).Owner();
    // The pulse scales this box alone, so the route stays still.
    UiRect& circle = AddBox(root, "Circle", At::Fill());
    stop._circle = circle.Owner();
    stop._defaultSprite = Sprite::Find("ui/kit/button_round_steel");
    stop._doneSprite = Sprite::Find("ui/kit/button_round_go");
    stop._defaultBackground = AddImage(circle, "Default", At::Fill(), "button_round_steel");
    stop._currentBackground = AddImage(circle, "Current", At::Fill(), "button_round_brass").Owner();
    stop._button = AddHitArea(circle, "Go", At::Fill());
    // For a side of 200 the inset is 40, which leaves the number 120 across.
    stop._numberText = AddText(circle, "Number", At::Fill(side * 0.2f), kTitle);
    stop._lock = AddIcon(circle, "Lock", At::Fill(side * 0.22f), "lock").Owner();
    stop._doneMark =
        AddIcon(circle, "Done", At::TopRight(side * 0.4f, side * 0.4f, side * 0.08f, side * 0.08f), "check").Owner();
    stop._availableColor = kWhite;
    stop._doneColor = kGo;
    return stop;
}

}  // namespace Quarn::UI
