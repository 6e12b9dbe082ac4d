#pragma once

#include "engine/ui/ui_rect.h"

namespace Engine {

/// The top of a tree of interface objects, which are drawn in tree order, later ones above earlier ones.
///
/// A root canvas covers the screen, above all cameras, and its world units are screen pixels. It is scaled so that its
/// reference size just fits, so it is never smaller than that: 1920x1440 at 4:3, 2276x1280 at 16:9.
///
/// A canvas inside another may override the order. Its subtree is then drawn and hit at that order and escapes the
/// masks above it, though not the groups. Disabling a canvas hides its subtree.
class Canvas final : public UiComponent {
public:
    static constexpr Vec2 kReferenceSize{1920, 1280};

    Canvas() = default;
    /// With an order of its own, wherever it is.
    explicit Canvas(int order) : _order(order), _overridesOrder(true) {}

    bool IsRoot() const;
    /// Higher is on top. Of two roots with the same order, the newer is.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    bool OverridesOrder() const { return _overridesOrder; }
    void SetOverridesOrder(bool overrides) { _overridesOrder = overrides; }
    /// Its own order, or the one that it takes from the canvas above.
    int EffectiveOrder() const;

    /// While off, pointers pass through its subtree, except through inner canvases that override the order.
    bool TakesInput() const { return _takesInput; }
    void SetTakesInput(bool takes) { _takesInput = takes; }

    /// Matters on a root only.
    Vec2 ReferenceSize() const { return _referenceSize; }
    void SetReferenceSize(Vec2 size);
    /// Screen pixels to one unit of the root canvas.
    float ScaleFactor() const;

    /// Sizes a root for the screen as it is now. The engine calls this.
    void FitToScreen();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCreate() override { FitToScreen(); }
    Canvas* Outer() const;

    Vec2 _referenceSize = kReferenceSize;
    int _order = 0;
    bool _overridesOrder = false;
    bool _takesInput = true;
};

/// Fades, disables or opens to pointers the whole subtree of its object. Groups inside each other add up.
class CanvasGroup final : public UiComponent {
public:
    /// At 0 nothing is drawn, but pointers are still blocked.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Concerns `Selectable` controls only: other pointer handlers still get their events.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// While off, pointers pass through to what lies below.
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshControls() const;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointers = true;
};

}  // namespace Engine
