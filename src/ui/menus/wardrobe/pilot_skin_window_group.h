#pragma once

#include <string>
#include <vector>

#include "data/progress/user_progress.h"
#include "engine/tween/tween.h"
#include "ui/kit/controls.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/wardrobe/skin_variant_ui.h"
#include "ui/windows/base_window_group.h"

namespace Quarn::UI {

class WindowUI;

/// The wardrobe's contents: a horizontal list of the outfits that the player owns pieces of, a row each, and a large
/// pilot that wears what is chosen. Nothing is stored until `ApplySkin`.
class PilotSkinWindowGroup final : public BaseWindowGroup {
public:
    using Outfit = Data::UserProgress::Outfit;
    /// A helmet that is never offered; while it is worn, no other helmet can be chosen.
    static constexpr const char* kHackedSkinName = "pilot_skin_hacked_helm";

    void Open() override;
    /// Stores the chosen pieces as the worn outfit. A slot with nothing chosen keeps what is worn there.
    void ApplySkin();
    /// Chooses the worn outfit again.
    void ReturnToDefaultSkin();
    /// Chooses an owned piece at random for each worn slot.
    void RandomSkinSelect();
    /// Chooses the first row's piece for each slot of `outfit`; a slot without one stays as it is.
    void SelectSkinCombination(const Outfit& outfit);
    void OnSkinPartSelect(SkinPartSelectorUI& selector, SkinPartClothes slot);
    /// The index of the first outfit that holds a worn piece; the number of outfits when none does.
    static int GetFirstIndexOfSelectedSkin(const std::vector<std::string>& outfits, const Outfit& worn);
    /// The rows' outfits, from the longest of the three lists and then those that only the others name.
    static std::vector<std::string> OutfitIds(const std::vector<std::string>& helms,
                                              const std::vector<std::string>& chests,
                                              const std::vector<std::string>& pants);
    /// Shows in row `index` the first of `ids` that belongs to `outfit`, when there is one.
    void SetSkinPartOnList(const std::vector<std::string>& ids, const std::string& outfit, std::size_t index);
    /// 0 shows the first row, 1 the last; kept within those ends.
    void ScrollingIntoFirstSelectedPart(int count);
    void AddAnimationList();
    /// The rows' container is never narrower than the list that shows it.
    void KeepRowsAsWideAsTheList();
    void SubscribeToButtonsSelect(SkinVariantUI& row);

    const std::vector<SkinVariantUI*>& Rows() const { return _skinVariants; }
    bool Changed() const { return _changed; }

    WindowUI* BaseWindow = nullptr;
    Engine::Ref<Kit::PushButton> _randomButton;
    Engine::Ref<SkinVariantUI> SkinVariantUIPrefab;
    Engine::Ref<Engine::UiRect> _rowsContainer;
    Engine::Ref<PilotSkinnerUI> _mainSkinner;
    Engine::Ref<StrongScrollRect> _scrollRect;

protected:
    void OnDisable() override;

private:
    Engine::Ref<SkinPartSelectorUI> _selectedHelm;
    Engine::Ref<SkinPartSelectorUI> _selectedChest;
    Engine::Ref<SkinPartSelectorUI> _selectedPants;
    std::vector<SkinVariantUI*> _skinVariants;
    bool _changed = false;
    Engine::Tween _appearSequence;
    int _minIndex = 0;
    Engine::Rect _screenBounds;
    Engine::Subscriptions _randomClicks;
};

}  // namespace Quarn::UI
