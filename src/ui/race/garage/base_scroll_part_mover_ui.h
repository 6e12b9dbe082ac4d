#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "ui/race/garage/base_part_mover_ui.h"

namespace Quarn::Data::DataItem {
class RoverPartDataItem;
}

namespace Quarn::UI {

/// A card on a panel, from which a part is dragged onto the grid.
class BaseScrollPartMoverUI : public BasePartMoverUI,
                              public Engine::PointerDownHandler,
                              public Engine::PointerUpHandler,
                              public Engine::PointerExitHandler {
public:
    /// A press and a release this many pixels apart are a drag, and no tap.
    static constexpr float PixelsToWindowNotOpen = 30;

    virtual void Initialize(const std::string& partID);
    const std::string& PartId() const;
    /// How many are left to place.
    int Count() const { return _count; }
    virtual void SetCount(int count);
    virtual bool IsAvailable() const { return Count() > 0; }
    /// Where the picture is on the screen.
    Engine::Vec2 PartImageRect() const { return UiImagePart->Box().WorldCentre(); }
    const Engine::Sprite& PartPicture() const { return UiImagePart->GetSprite(); }
    virtual void MakeLockedView();
    virtual void MakeNormalView() { UiImagePart->SetColor({}); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { Relax(); }
    void OnPointerExit(const Engine::PointerEvent& /*event*/) override { Relax(); }
    void OnDrag(const Engine::PointerEvent& event) override;

protected:
    virtual void UnwrapPartInfo() {}
    virtual void OnPullPartFromPanel(const Engine::PointerEvent& event);
    bool IsTap(const Engine::PointerEvent& release) const;
    void OpenPartWindow() const;

    Engine::Ref<Engine::Image> UiImagePart;
    /// A drag that leaves it pulls the part out.
    Engine::Ref<Engine::UiRect> ItemsPanelRect;
    /// Swells under the finger.
    Engine::Ref<Engine::Object> _clickRectTransform;

    bool IsUserPart = false;
    const Data::DataItem::RoverPartDataItem* Rpdi = nullptr;
    /// Null for a part that cannot be built with.
    const RoverModelElement* PartPrefab() const;
    Engine::Vec2 _startDragPosition{0};

private:
    void Relax();

    int _count = 0;
    Engine::Tween _clickTween;
};

}  // namespace Quarn::UI
