/*
 * Finds objects of the running interface, decides whether a player could see or press them, and
 * turns test actions into input events. Targets become lists of active objects, which are then
 * narrowed by what is drawn or by what the pointer hits. Pointer actions on a control go through
 * Reach to get a point, then through Send, which posts the event and runs frames before it
 * returns. The last position of each pointer is kept between calls, so that moves and releases
 * continue from there. Failures of a single target throw, while the layout checks record every
 * problem and go on.
 */
#include "support/ui_test.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/draw/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Testing {

using namespace Engine;
using Kind = InputEvent::Kind;

namespace {

/// Below this a graphic does not count as seen.
constexpr float kFaint = 0.02f;

// Walks the tree below the object and uses up one name at each match. For "PauseWindow/Close", an
// object called PauseWindow makes its subtree look for Close at any depth. The span is passed by
// value, so siblings still look for PauseWindow. After the last name has matched, the search goes
// on below it with the same name, so nested namesakes are found too.
void Match(Object& object, std::span<const std::string> names, std::vector<Object*>& found) {
    if (!object.IsActive()) return;
    if (object.Name() == names.front()) {
        if (names.size() == 1) found.push_back(&object);
        if (names.size() > 1) names = names.subspan(1);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Match(object.Child(i), names, found);
}

std::vector<Object*> Matches(const Target& target) {
    // A target made from an object stands for that very object, even if others share its path.
    if (target.object) return target.object->IsActive() ? std::vector{target.object} : std::vector<Object*>();
    std::vector<Object*> found;
    for (Object* top : Scenes::TopObjects()) Match(*top, Split(target.path, '/'), found);
    return found;
}

std::vector<Graphic*> SeenGraphics() {
    const GraphicStack stack = PerRun<CanvasStack>().Collect(CanvasStack::Faded::Skip);
    std::vector<Graphic*> seen;
    for (const StackedGraphic& entry : stack.graphics) {
        const Rect bounds = stack.UncutBounds(entry);
        // A box with one side of zero still counts, but not one with both at zero or with a
        // negative side.
        const bool onScreen = bounds.Width() >= 0 && bounds.Height() >= 0 && bounds.Size() != Vec2();
        // The two alphas multiply: 0.1 on the graphic under 0.1 from above gives 0.01, which is
        // below the limit.
        if (onScreen && entry.alpha * entry.graphic->Alpha() >= kFaint) seen.push_back(entry.graphic);
    }
    return seen;
}

std::vector<Object*> SeenAmong(std::vector<Object*> objects) {
    if (objects.empty()) return objects;
    const auto seen = SeenGraphics();
    // An object without a graphic of its own stays if a seen graphic lies inside it, as with a
    // window that only groups its parts.
    std::erase_if(objects, [&](const Object* object) {
        return std::ranges::none_of(seen, [&](const Graphic* each) { return each->Owner().IsInside(*object); });
    });
    return objects;
}

bool IsFadedOut(const Object& object) {
    // Each group is judged by its own alpha, not by the product: two nested groups at 0.1 do not
    // count as faded out here.
    const auto* group = FindRunning<CanvasGroup>(object);
    return (group && group->Alpha() < kFaint) || (object.Parent() && IsFadedOut(*object.Parent()));
}

/// A label or an icon is tapped through the control that it lies on.
std::optional<Vec2> OpenPoint(Object& object) {
    if (IsFadedOut(object)) return std::nullopt;
    if (const auto point = Pointers::FindOpenPoint(object)) return point;
    const Object* control = Pointers::PressTarget(&object);
    // If the object is itself the control, the search above has already failed for it, and trying
    // its centre would add nothing.
    if (!control || control == &object) return std::nullopt;
    const Vec2 centre = RectOf(object).WorldCentre();
    // The press at the centre must arrive at the same control. A label on a button passes, but not
    // when another window lies over its centre.
    return Pointers::PressTarget(Pointers::TopAt(centre)) == control ? std::optional(centre) : std::nullopt;
}

std::vector<Object*> OpenAmong(std::vector<Object*> objects) {
    std::erase_if(objects, [](Object* object) { return !OpenPoint(*object); });
    return objects;
}

/// A control that a player can use and reach now, with the screen box of the hit targets through which it is pressed.
struct ReachableControl {
    Object* object;
    Rect box;
};

std::vector<ReachableControl> ReachableControls() {
    const GraphicStack stack = PerRun<CanvasStack>().Collect(CanvasStack::Faded::Skip);
    std::vector<ReachableControl> controls;
    for (const StackedGraphic& entry : stack.graphics) {
        // Faint graphics are left out here, so that an invisible hit target does not enlarge its
        // control's box.
        if (!entry.reachable || !entry.graphic->IsHitTarget() || entry.alpha < kFaint) continue;
        const Rect bounds = stack.UncutBounds(entry);
        if (bounds.Width() <= 0 || bounds.Height() <= 0) continue;
        Object* control = Pointers::PressTarget(&entry.graphic->Owner());
        if (!control) continue;
        const auto known = std::ranges::find(controls, control, &ReachableControl::object);
        if (known != controls.end()) {
            // One control may have several hit targets: boxes from 0 to 100 and from 90 to 150
            // make one from 0 to 150.
            known->box = known->box.Union(bounds);
        } else {
            controls.push_back({control, bounds});
        }
    }
    // A grey control takes no press, and one that lies wholly under another cannot be reached.
    std::erase_if(controls, [](const ReachableControl& control) {
        const auto* selectable = control.object->Get<Selectable>();
        return (selectable && !selectable->IsInteractable()) || IsFadedOut(*control.object) ||
               !Pointers::FindOpenPoint(*control.object);
    });
    return controls;
}

/// Rectangles that only touch, or cross by a rounding, do not count as crossing.
constexpr float kTouch = 2;

// An inner box may stick out by up to kTouch on each side and still count as held.
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x - kTouch && inner.min.y >= outer.min.y - kTouch &&
           inner.max.x <= outer.max.x + kTouch && inner.max.y <= outer.max.y + kTouch;
}

bool Cross(const Rect& one, const Rect& other) {
    // Boxes that lie apart give a negative width or height here, which the test below turns down.
    // Boxes from 0 to 100 and from 98 to 200 share 2 pixels and only touch; starting at 97, the
    // second shares 3 and may cross.
    const Rect common{glm::max(one.min, other.min), glm::min(one.max, other.max)};
    return common.Width() > kTouch && common.Height() > kTouch && !Holds(one, other) && !Holds(other, one);
}

std::string Describe(const Rect& box) {
    return "(" + std::to_string(int(box.min.x)) + ", " + std::to_string(int(box.min.y)) + ")-(" +
           std::to_string(int(box.max.x)) + ", " + std::to_string(int(box.max.y)) + ")";
}

// Explains why no open point was found, so call it only after OpenPoint has failed. The order
// matters: fading is checked first, then a cover over the centre, then being off the screen, and
// what is left must be a matter of hit targets.
std::string WhyClosed(Object& object) {
    if (IsFadedOut(object)) return "is hidden: a group above it is at alpha 0";
    const Vec2 centre = RectOf(object).WorldCentre();
    const auto hits = Pointers::CastAll(centre);
    // The object is hit at its centre and yet is not open, so the foremost hit is what covers it.
    // This also means that the list is not empty when its front is read.
    if (std::ranges::any_of(hits, [&](const PointerHit& hit) { return hit.object->IsInside(object); })) {
        if (Rect{{}, Display::Size()}.Contains(centre)) return "is covered by " + hits.front().object->Path();
    }
    if (SeenAmong({&object}).empty()) return "is hidden: off the screen, masked away or scaled to nothing";
    return "takes no pointers: it has no hit target, or a group or a canvas above it lets them through";
}

std::string Ambiguity(const std::vector<Object*>& objects) {
    std::string problem = "is ambiguous:";
    for (const Object* object : objects) problem += "\n  " + object->Path();
    return problem;
}

}  // namespace

void UiTest::Fail(const Target& target, const std::string& problem) {
    // The failure is reported at the line that the target remembers, so it points into the test
    // and not into this helper.
    const std::string message = '"' + target.path + "\" " + problem;
    const int line = static_cast<int>(target.line.line());
    GTEST_MESSAGE_AT_(target.line.file_name(), line, message.c_str(), testing::TestPartResult::kFatalFailure);
    // The framework takes this as "already reported", and goes on with the next test.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, target.line.file_name(), line, ""});
}

Object& UiTest::Find(const Target& target) {
    const auto all = Matches(target);
    if (all.empty()) Fail(target, "is missing or inactive");
    // A single match is taken even when it cannot be seen. Only several are narrowed down: of two
    // objects named Close, the one in the visible window wins.
    const auto chosen = all.size() == 1 ? all : SeenAmong(all);
    if (chosen.size() != 1) Fail(target, Ambiguity(all));
    return *chosen.front();
}

Vec2 UiTest::Reach(const Target& control) {
    const auto all = Matches(control);
    if (all.empty()) Fail(control, "is missing or inactive");
    // Stricter than Find: even a lone match must have a point that a press can reach.
    const auto open = OpenAmong(all);
    // With several closed matches, the reason is given for the last one in tree order.
    if (open.empty()) Fail(control, WhyClosed(*all.back()));
    if (open.size() > 1) Fail(control, Ambiguity(open));
    return *OpenPoint(*open.front());
}

void UiTest::Send(InputEvent event) {
    Input::Post(std::move(event));
    // The frames run before the next action, so each event is handled on its own and later calls
    // see its effect.
    RunFrames();
}

void UiTest::Tap(const Target& control) {
    TapAt(Reach(control));
}

void UiTest::Press(const Target& control, int pointer) {
    PressAt(Reach(control), pointer);
}

void UiTest::Release(int pointer) {
    // The event carries the position of the last press or move of this pointer, so one of them
    // should come first.
    Send({.kind = Kind::PointerUp, .pointer = pointer, .position = _positions[pointer]});
}

void UiTest::Hold(const Target& control, double seconds) {
    Press(control);
    RunFor(seconds);
    Release();
}

void UiTest::Drag(const Target& control, Vec2 to, double seconds) {
    DragAt(Reach(control), to, seconds);
}

void UiTest::Drag(const Target& control, const Target& to, double seconds) {
    // Only the start must be reachable. The destination may be covered, since just its centre is
    // needed.
    Drag(control, CentreOf(to), seconds);
}

void UiTest::DragBy(const Target& control, Vec2 offset, double seconds) {
    const Vec2 from = Reach(control);
    DragAt(from, from + offset, seconds);
}

void UiTest::TurnWheel(const Target& over, float notches) {
    // The wheel event has no position of its own, so the pointer must be over the control first.
    MoveTo(Reach(over));
    Send({.kind = Kind::Wheel, .wheel = {0, notches}});
}

void UiTest::TapWhenReady(const Target& control, double limit) {
    // It must also have come to rest, or it may slide away between the press and the release.
    std::optional<Vec2> last;
    // Running out of time is not reported here. If the control still cannot be reached, the Tap
    // below fails and says why.
    std::ignore = RunUntil(
        [&] {
            const auto now = CanTap(control) ? std::optional(Reach(control)) : std::nullopt;
            // Remembers this point for the next check, so the control must be open in two checks
            // in a row and move by less than a pixel between them. A check that finds it closed
            // clears the memory, and the wait starts afresh.
            const auto before = std::exchange(last, now);
            return now && before && glm::distance(*now, *before) < 1;
        },
        limit);
    Tap(control);
}

void UiTest::TapAt(Vec2 point) {
    PressAt(point);
    Release();
}

void UiTest::PressAt(Vec2 point, int pointer) {
    // Noted before the event goes out, since Release and MoveTo start from it.
    _positions[pointer] = point;
    Send({.kind = Kind::PointerDown, .pointer = pointer, .position = point});
}

void UiTest::MoveTo(Vec2 point, double seconds, int pointer) {
    const Vec2 from = std::exchange(_positions[pointer], point);
    // At least one step, so a move that takes no time still sends its event.
    const int steps = std::max(RoundToInt(seconds / kFrame), 1);
    for (int step = 1; step <= steps; ++step) {
        // Five steps stop at a fifth, two fifths and so on of the way. The last uses the point
        // itself, so that rounding cannot make the move miss it.
        const Vec2 position = step == steps ? point : Lerp(from, point, static_cast<float>(step) / steps);
        Send({.kind = Kind::PointerMove, .pointer = pointer, .position = position});
    }
}

void UiTest::DragAt(Vec2 from, Vec2 to, double seconds) {
    PressAt(from);
    MoveTo(to, seconds);
    Release();
}

void UiTest::TapKey(Key key) {
    // Even without holding, the press and the release are handled apart, because Send runs frames
    // after each.
    HoldKey(key, 0);
}

void UiTest::PressKey(Key key) {
    Send({.kind = Kind::KeyDown, .key = key});
}

void UiTest::ReleaseKey(Key key) {
    Send({.kind = Kind::KeyUp, .key = key});
}

void UiTest::HoldKey(Key key, double seconds) {
    PressKey(key);
    RunFor(seconds);
    ReleaseKey(key);
}

void UiTest::Type(std::string text) {
    Send({.kind = Kind::Text, .text = std::move(text)});
}

void UiTest::Resize(int width, int height) {
    Display::SetSize({width, height});
    RunFrames();
}

void UiTest::Focus(bool focused) {
    Send({.kind = focused ? Kind::FocusGained : Kind::FocusLost});
}

Vec2 UiTest::CentreOf(const Target& target) {
    // Brings the layout up to date first, or the centre could be that of an earlier arrangement.
    Layout::Flush();
    return Find<UiRect>(target).WorldCentre();
}

bool UiTest::IsVisible(const Target& target) {
    return !SeenAmong(Matches(target)).empty();
}

bool UiTest::CanTap(const Target& control) {
    // The same condition under which Reach returns a point, so no or several open matches give
    // false.
    return OpenAmong(Matches(control)).size() == 1;
}

std::string UiTest::TextOf(const Target& target) {
    return Find<Text>(target).GetText();
}

std::vector<std::string> UiTest::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Graphic* graphic : SeenGraphics()) {
        if (const auto* text = dynamic_cast<const Text*>(graphic)) texts.push_back(text->GetText());
    }
    for (const Gui::Item& item : PerRun<Gui>().Items()) texts.push_back(item.text);
    std::erase(texts, "");
    return texts;
}

bool UiTest::ShowsText(std::string_view piece) {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return Contains(text, piece); });
}

void UiTest::WaitFor(const std::function<bool()>& condition, double limit, Target::Line at) {
    // The words stand in for a path, so that the message reads: "The condition" did not come true
    // in time.
    if (!RunUntil(condition, limit)) Fail({"The condition", at}, "did not come true in time");
}

void UiTest::WaitFor(const Target& visible, double limit) {
    if (!RunUntil([&] { return IsVisible(visible); }, limit)) Fail(visible, "did not appear in time");
}

void UiTest::WaitUntilGone(const Target& target, double limit) {
    if (!RunUntil([&] { return !IsVisible(target); }, limit)) Fail(target, "did not go away in time");
}

void UiTest::TapGui(const std::string& control, Target::Line at) {
    const auto& items = PerRun<Gui>().Items();
    const auto item = std::ranges::find(items, control, &Gui::Item::control);
    // The centre must lie within the clip, so a button that is scrolled out of its list counts as
    // not shown.
    if (item == items.end() || !item->clip.Contains(item->bounds.Centre())) Fail({control, at}, "is not shown");
    TapAt(item->bounds.Centre());
}

Picture UiTest::Screenshot(const std::string& name) {
    Picture picture = Display::Capture();
    picture.SavePng(ShotsFolder() / (name + ".png"));
    return picture;
}

void UiTest::ExpectTextsFit(Target::Line at) {
    for (const Graphic* graphic : SeenGraphics()) {
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (!text || !text->Overflows()) continue;
        const Vec2 needed = text->Lines().Bounds().Size();
        // Records the failure without throwing, so that one run lists every text that is too
        // large.
        ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
            << '"' << text->GetText() << "\" takes " << needed.x << "x" << needed.y << " in the " << text->Box().Width()
            << "x" << text->Box().Height() << " of " << text->Owner().Path() << " on a screen of " << Display::Size().x
            << "x" << Display::Size().y;
    }
}

void UiTest::ExpectControlsApart(Target::Line at) {
    const std::string screen =
        " on a screen of " + std::to_string(int(Display::Size().x)) + "x" + std::to_string(int(Display::Size().y));
    const auto controls = ReachableControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const ReachableControl& one = controls[i];
            const ReachableControl& other = controls[j];
            // A control may cross one that it belongs to, such as a button that sticks out of its
            // card.
            if (one.object->IsInside(*other.object) || other.object->IsInside(*one.object)) continue;
            if (!Cross(one.box, other.box)) continue;
            ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
                << one.object->Path() << " at " << Describe(one.box) << " overlaps " << other.object->Path() << " at "
                << Describe(other.box) << screen;
        }
    }
    // The immediate mode's buttons and fields, as far as their clips show them. The parts of one control share its
    // name.
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const Gui::Item& item : PerRun<Gui>().Items()) {
        // What shows is the overlap of the item and its clip. If they lie apart, a side comes out
        // negative and the item is dropped below.
        const Rect box{glm::max(item.bounds.min, item.clip.min), glm::min(item.bounds.max, item.clip.max)};
        if (!item.control.empty() && box.Width() > 0 && box.Height() > 0) drawn.emplace_back(item.control, box);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (drawn[i].first == drawn[j].first || !Cross(drawn[i].second, drawn[j].second)) continue;
            ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
                << '"' << drawn[i].first << "\" at " << Describe(drawn[i].second) << " overlaps \"" << drawn[j].first
                << "\" at " << Describe(drawn[j].second) << screen;
        }
    }
}

std::vector<std::string> UiTest::VisiblePictures() {
    std::vector<std::string> pictures;
    for (const Graphic* graphic : SeenGraphics()) {
        if (const auto* image = dynamic_cast<const Image*>(graphic))
            pictures.push_back(graphic->Owner().Path() + ": " + image->GetSprite().Name());
    }
    return pictures;
}

void UiTest::ExpectTextsFitEveryScreen(Target::Line at) {
    // Kept before the first resize. As the checks do not throw on a misfit, the loop goes on and
    // the old size is set again.
    const Pixels former(Display::Size());
    // At a height of 720, 960 is 4:3, 1280 is 16:9 and 1680 is 21:9.
    for (const int width : {960, 1280, 1680}) {
        Resize(width, 720);
        ExpectTextsFit(at);
    }
    Resize(former.x, former.y);
}

}  // namespace Testing
