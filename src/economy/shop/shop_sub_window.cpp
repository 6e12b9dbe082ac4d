#include "economy/shop/shop_sub_window.h"

#include <cmath>

#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "engine/ui/layout.h"

namespace Quarn::UI {

void ShopSubWindow::OnCreate() {
    OnInit();
}

void ShopSubWindow::Open() {
    if (IsActive) return;
    IsActive = true;
    Owner().SetActive(true);
    // The language may have changed since the last opening.
    TextHeader->SetText(Presets::TextPresets::GetLocalization(Title()));
}

void ShopSubWindow::Close() {
    if (!IsActive) return;
    IsActive = false;
    Owner().SetActive(false);
}

void ShopSubWindow::Relayout() const {
    // The panel takes its grid's width as the grid stands, and the grid fits its packs only when it is laid out itself,
    // after the panel: the section first, so that the strip then finds the grid at its new width. Without it the last
    // section to fill kept the width of an empty grid, and its packs stood over the section beside it.
    Engine::Layout::RebuildNow(Owner());
    if (Engine::Object* strip = Owner().Parent()) Engine::Layout::RebuildNow(*strip);
}

std::string ShopSubWindow::FormatToHMS(float sec) {
    const long long s = static_cast<long long>(std::ceil(sec));
    return Translate("{0}时 {1}分 {2}秒", s / 3600, (s % 3600) / 60, s % 60);
}

}  // namespace Quarn::UI
