#include "ui/menus/wardrobe/pilot_skin_window_group.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/catalogue/skins_manager.h"
#include "data/progress/core_data.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"
#include "ui/kit/controls.h"
#include "ui/lists/collection_instantiator.h"
#include "ui/menus/wardrobe/pilot_skinner_ui.h"
#include "ui/motion/rover_tween_extensions.h"
#include "ui/windows/window_ui.h"

using namespace Engine;

namespace Quarn::UI {

using RoverTweenExtensions::KillAndNull;
using RoverTweenExtensions::ShiftAppend;
using State = SkinPartSelectorUI::ClothesPartState;

namespace {

/// Each row starts its entrance when the one before is a third from its end.
constexpr float kAppearOverlap = 1.5f;

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

/// An id without its last "_" piece: the outfit that it belongs to.
std::string OutfitOf(const std::string& id) {
    const std::size_t last = id.rfind('_');
    return last == std::string::npos ? std::string() : id.substr(0, last);
}

std::vector<std::string> OwnedIds() {
    std::vector<std::string> ids;
    for (const std::string& id : Progress().AvailablePilotSkins().Value()) {
        if (id != PilotSkinWindowGroup::kHackedSkinName) ids.push_back(id);
    }
    return ids;
}

/// For each worn piece that the dice may change, the owned pieces of its slot. The hidden helmet stays on.
std::vector<std::pair<SkinPartClothes, std::vector<std::string>>> DrawablePieces() {
    const std::vector<std::string> owned = OwnedIds();
    std::vector<std::pair<SkinPartClothes, std::vector<std::string>>> pieces;
    for (const auto& [slot, worn] : Progress().PilotSkin().Value()) {
        if (slot == SkinPartClothes::Helm && worn == PilotSkinWindowGroup::kHackedSkinName) continue;
        std::vector<std::string> candidates;
        for (const std::string& id : owned) {
            if (Data::SkinsManager::Instance().GetGameItemByID(id).SkinClothes() == slot) candidates.push_back(id);
        }
        pieces.emplace_back(slot, std::move(candidates));
    }
    return pieces;
}

/// Some draw would dress the pilot otherwise: a slot offers a choice, or a piece other than the one worn.
bool CanDrawAnew() {
    const Data::UserProgress::Outfit& worn = Progress().PilotSkin().Value();
    return std::ranges::any_of(DrawablePieces(), [&](const auto& piece) {
        const auto& [slot, candidates] = piece;
        return candidates.size() > 1 || (candidates.size() == 1 && candidates.front() != worn.ValueOr(slot));
    });
}

std::vector<std::string> WithPart(const std::vector<std::string>& ids, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& id : ids) {
        if (Contains(id, part)) found.push_back(id);
    }
    return found;
}

}  // namespace

std::vector<std::string> PilotSkinWindowGroup::OutfitIds(const std::vector<std::string>& helms,
                                                         const std::vector<std::string>& chests,
                                                         const std::vector<std::string>& pants) {
    const std::size_t count = std::max({helms.size(), chests.size(), pants.size()});
    const std::vector<std::string>& longest = pants.size() == count ? pants : (chests.size() == count ? chests : helms);
    std::vector<std::string> outfits;
    const auto add = [&](const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            std::string outfit = OutfitOf(id);
            if (std::ranges::find(outfits, outfit) == outfits.end()) outfits.push_back(std::move(outfit));
        }
    };
    add(longest);
    // A piece of an outfit that the longest list lacks still gets a row.
    for (const auto* list : {&helms, &chests, &pants}) add(*list);
    return outfits;
}

int PilotSkinWindowGroup::GetFirstIndexOfSelectedSkin(const std::vector<std::string>& outfits, const Outfit& worn) {
    int first = static_cast<int>(outfits.size());
    for (const auto& [slot, id] : worn) {
        // Every piece worn is a constructed string; the analyser loses track of them inside the ordered map.
        const auto isWorn = [&](const std::string& outfit) {
            return Contains(id, outfit);  // NOLINT(clang-analyzer-core.CallAndMessage)
        };
        const auto found = std::ranges::find_if(outfits, isWorn);
        if (found != outfits.end()) first = std::min(first, static_cast<int>(found - outfits.begin()));
    }
    return first;
}

void PilotSkinWindowGroup::Open() {
    _changed = false;
    _randomButton->Owner().SetActive(true);

    const std::vector<std::string> owned = OwnedIds();
    const std::vector<std::string> helms = WithPart(owned, "helm");
    const std::vector<std::string> chests = WithPart(owned, "chest");
    const std::vector<std::string> pants = WithPart(owned, "pants");
    const std::vector<std::string> outfits = OutfitIds(helms, chests, pants);

    // Rows are made when first needed and kept.
    const int missing = static_cast<int>(outfits.size()) - static_cast<int>(_skinVariants.size());
    if (missing > 0) {
        for (SkinVariantUI* row :
             CollectionInstantiator::Generate(_rowsContainer->Owner(), *SkinVariantUIPrefab, missing)) {
            row->Owner().SetName("Outfit" + std::to_string(_skinVariants.size()));
            _skinVariants.push_back(row);
        }
    }
    for (std::size_t i = 0; i < _skinVariants.size(); ++i) _skinVariants[i]->Owner().SetActive(i < outfits.size());

    _minIndex = GetFirstIndexOfSelectedSkin(outfits, Progress().PilotSkin().Value());

    KillAndNull(_appearSequence);
    _appearSequence = Tween::Sequence(*this).Pause();
    for (SkinVariantUI* row : _skinVariants) row->ClearSequence();
    _screenBounds = BaseWindow ? BaseWindow->Owner().Get<UiRect>()->WorldBounds() : Rect{};

    _selectedHelm = nullptr;
    _selectedChest = nullptr;
    _selectedPants = nullptr;
    for (std::size_t i = 0; i < outfits.size(); ++i) {
        _skinVariants[i]->HideSelectors();
        for (const auto* list : {&helms, &chests, &pants}) SetSkinPartOnList(*list, outfits[i], i);
        SubscribeToButtonsSelect(*_skinVariants[i]);
    }

    KeepRowsAsWideAsTheList();
    ScrollingIntoFirstSelectedPart(static_cast<int>(outfits.size()));
    AddAnimationList();

    SelectSkinCombination(Progress().PilotSkin().Value());
    _changed = false;
    _randomClicks.Clear();
    _randomClicks += _randomButton->Clicked.Subscribe([this] { RandomSkinSelect(); });
    // With one choice of every piece the dice could only draw what is worn, so they say so and refuse.
    _randomButton->SetInteractableState(CanDrawAnew());
    BaseWindowGroup::Open();
}

void PilotSkinWindowGroup::KeepRowsAsWideAsTheList() {
    // The rows gather in the middle of their container, so a few outfits stand in the middle of the list rather than
    // at its left end; many still run on past its right end and scroll.
    const Ref<UiRect> list = _rowsContainer->Owner().Parent()->Get<UiRect>();
    const auto follow = [rows = _rowsContainer, list] {
        if (rows && list) rows->Owner().GetOrAdd<LayoutElement>().SetMinSize({list->Width(), -1});
    };
    follow();
    OnWindowActiveSubscriber += list->SizeChanged.Subscribe(follow);
}

void PilotSkinWindowGroup::SetSkinPartOnList(const std::vector<std::string>& ids, const std::string& outfit,
                                             std::size_t index) {
    const auto found = std::ranges::find_if(ids, [&](const std::string& id) { return Contains(id, outfit); });
    if (found == ids.end()) return;
    _skinVariants[index]->SetSkinPartData(Data::SkinsManager::Instance().GetGameItemByID(*found));
}

void PilotSkinWindowGroup::SubscribeToButtonsSelect(SkinVariantUI& row) {
    const auto bind = [this](SkinPartSelectorUI& selector, SkinPartClothes slot) {
        Ref<SkinPartSelectorUI> ref = selector;
        OnWindowActiveSubscriber +=
            selector.OnButtonClickEvent().Subscribe([this, ref, slot] { OnSkinPartSelect(*ref, slot); });
    };
    bind(row.HelmetSelector(), SkinPartClothes::Helm);
    bind(row.ChestSelector(), SkinPartClothes::Chest);
    bind(row.PantsSelector(), SkinPartClothes::Pants);
}

void PilotSkinWindowGroup::ScrollingIntoFirstSelectedPart(int count) {
    // One outfit, or none, has nowhere to scroll; a worn outfit without a row leaves the list at its end.
    const float position =
        count > 1 ? std::clamp(static_cast<float>(_minIndex) / static_cast<float>(count - 1), 0.f, 1.f) : 0;
    _scrollRect->SetNormalizedPosition(position, kHorizontal);
}

void PilotSkinWindowGroup::AddAnimationList() {
    const Vec2 centre = _screenBounds.Centre();
    for (SkinVariantUI* row : _skinVariants) {
        if (!row->Owner().IsActiveSelf()) continue;
        const Rect bounds = row->Owner().Get<UiRect>()->WorldBounds();
        // Rows off to the left are already scrolled past, and come in without a show.
        if (!bounds.Overlaps(_screenBounds) && bounds.Centre().x <= centre.x) continue;
        row->SetAllItemAnimation(kAppearOverlap);
        _appearSequence = ShiftAppend(_appearSequence, row->Appear(), kAppearOverlap);
    }
    _appearSequence.Play();
}

void PilotSkinWindowGroup::SelectSkinCombination(const Outfit& outfit) {
    const std::string helm = outfit.ValueOr(SkinPartClothes::Helm);
    if (helm == kHackedSkinName) {
        for (SkinVariantUI* row : _skinVariants) row->HelmetSelector().SetState(State::Locked);
    }
    const auto select = [&](SkinPartClothes slot, auto selectorOf) {
        const std::string id = outfit.ValueOr(slot);
        for (SkinVariantUI* row : _skinVariants) {
            SkinPartSelectorUI& selector = (row->*selectorOf)();
            if (row->Owner().IsActiveSelf() && selector.Owner().IsActiveSelf() && selector.SkinDataItem &&
                selector.SkinDataItem->ID() == id) {
                OnSkinPartSelect(selector, slot);
                return;
            }
        }
    };
    select(SkinPartClothes::Helm, &SkinVariantUI::HelmetSelector);
    select(SkinPartClothes::Chest, &SkinVariantUI::ChestSelector);
    select(SkinPartClothes::Pants, &SkinVariantUI::PantsSelector);
}

void PilotSkinWindowGroup::OnSkinPartSelect(SkinPartSelectorUI& selector, SkinPartClothes slot) {
    if (selector.SelectorState() == State::Locked || !selector.SkinDataItem) return;
    Ref<SkinPartSelectorUI>* chosen = nullptr;
    switch (slot) {
        case SkinPartClothes::Helm:
            if (_selectedHelm && _selectedHelm->SkinDataItem && _selectedHelm->SkinDataItem->ID() == kHackedSkinName)
                return;
            chosen = &_selectedHelm;
            break;
        case SkinPartClothes::Chest: chosen = &_selectedChest; break;
        case SkinPartClothes::Pants: chosen = &_selectedPants; break;
        default: return;
    }
    if (*chosen && chosen->Get() != &selector) (*chosen)->SetState(State::Available);
    *chosen = selector;
    _changed = true;
    _mainSkinner->ApplySkin(*selector.SkinDataItem);
    selector.SetState(State::Selected);
}

void PilotSkinWindowGroup::RandomSkinSelect() {
    if (!_randomButton->IsVisualActive) return;
    Outfit drawn;
    for (const auto& [slot, candidates] : DrawablePieces()) {
        // A piece with nothing to draw from stays on.
        if (!candidates.empty()) drawn[slot] = candidates[Random().Index(candidates.size())];
    }
    SelectSkinCombination(drawn);
}

void PilotSkinWindowGroup::ApplySkin() {
    Outfit outfit = Progress().PilotSkin().Value();
    const auto keep = [&](SkinPartClothes slot, const Ref<SkinPartSelectorUI>& selected) {
        if (selected && selected->SkinDataItem) outfit[slot] = selected->SkinDataItem->ID();
    };
    // The worn hidden helmet is never chosen in the rows, so it stays as it is worn.
    keep(SkinPartClothes::Helm, _selectedHelm);
    keep(SkinPartClothes::Chest, _selectedChest);
    keep(SkinPartClothes::Pants, _selectedPants);
    Progress().ChangePilotSkin(outfit);
}

void PilotSkinWindowGroup::ReturnToDefaultSkin() {
    SelectSkinCombination(Progress().PilotSkin().Value());
    _changed = false;
}

void PilotSkinWindowGroup::OnDisable() {
    if (_randomButton) _randomButton->Owner().SetActive(false);
    _randomClicks.Clear();
}

}  // namespace Quarn::UI
