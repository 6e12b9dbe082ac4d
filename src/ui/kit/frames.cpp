/*
 * Builds the shells of windows, a dialog or a full page, from the smaller kit functions. Both make
 * the backdrop or sky first, so that it lies beneath, and animate the panel or page beside it, so
 * that the background does not resize with them.
 */
#include "ui/kit/frames.h"

namespace Quarn::UI::Kit {

using namespace Engine;

CustomButton& AddBackdrop(Under window, float darkness) {
    Image& shade = AddImage(window, "Backdrop", At::Fill(), "", Color::Hex(0x0c1020, darkness));
    shade.SetHitTarget(true);
    auto& button = shade.Owner().Add<CustomButton>();
    button.SetUsesTints(false);
    button.OnClickAudioEffect = Audio::AudioClipsEnum::None;
    return button;
}

UiDefaultWindowAnimation& AddWindowAnimation(Under window, UiRect& container) {
    auto& animation = window.object.Add<UiDefaultWindowAnimation>();
    animation.ContainerToAnimate = container;
    // A window that already has a group keeps it, so that its fade goes through that one.
    animation.WindowCanvas = window.object.GetOrAdd<CanvasGroup>();
    return animation;
}

Dialog AddDialog(Under window, float width, float height, const Words& title, Hue hue) {
    CustomButton& backdrop = AddBackdrop(window);
    // y is up, so -64 centres the panel in the room below the top panel.
    Image& panel = AddPanel(window, "Panel", At::Centre(width, height, 0, -kTopPanelHeight / 2));
    AddWindowAnimation(window, panel.Box());
    // The outer limit wins on a narrow panel: a width of 1000 gives 720, but 800 gives 560, not
    // 720.
    const float bannerWidth = std::min(width - 240, std::max(720.0f, width * 0.55f));
    return {backdrop, panel, AddBox(panel, "Body", At::Fill(60, 60, 60, 90)),
            AddBanner(panel, "Title", At::Top(bannerWidth, 112, 0, 50), title, hue), AddCloseButton(panel)};
}

UiRect& AddPage(Under window) {
    Image& sky = AddImage(window, "Sky", At::Fill(), "page");
    sky.SetHitTarget(true);
    UiRect& content = AddBox(window, "Page", At::Fill(0, 0, 0, kTopPanelHeight));
    AddWindowAnimation(window, content);
    return content;
}

}  // namespace Quarn::UI::Kit
