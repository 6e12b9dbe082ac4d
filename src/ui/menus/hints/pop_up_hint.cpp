/*
 * Pages through the garage's hints. Open builds the list for this opening from the player's
 * progress and calls SetHint, which the arrows call as well; it fills the page, restarts the
 * picture's animation and marks the hint as viewed. The list is a snapshot of pointers into the
 * catalogue, so marking pages does not reorder it while the window is open.
 */
#include "ui/menus/hints/pop_up_hint.h"

#include <algorithm>

#include "core/texts/text_presets.h"
#include "data/catalogue/constructor_hints_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/kit/controls.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Lumo;
using Data::ConstructorHintsManager;
using Data::CoreData::BasicUserProgress;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

void PopUpHint::Open(bool isForce) {
    WindowUI::Open(isForce);
    if (!IsActive()) return;

    const Data::UserProgress& progress = BasicUserProgress();
    const ConstructorHintsManager& hints = ConstructorHintsManager::Instance();
    const auto& viewed = progress.ViewedHints().Value();
    _availableHints.clear();
    // The reference to the viewed ids is used up before SetHint below, which may add to that same
    // collection.
    for (const std::string& id : viewed) _availableHints.push_back(&hints.GetGameItemByID(id));

    std::vector<std::string> fresh;
    for (const std::string& id : progress.OpenedHints().Value()) {
        // The second search drops an id that was opened twice, so a new hint gets one page.
        if (std::ranges::find(viewed, id) == viewed.end() && std::ranges::find(fresh, id) == fresh.end()) {
            fresh.push_back(id);
        }
    }
    // With three viewed hints and two new ones this is 3, and the header reads 4/5. With no new
    // ones it opens on the first page.
    const int start = fresh.empty() ? 0 : static_cast<int>(viewed.size());
    for (const std::string& id : fresh) _availableHints.push_back(&hints.GetGameItemByID(id));

    SetHint(start);
    LumoSdkExtension::TryShowInters(LumoSdk::Instance(), IntersScene::hint);
    Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "提示");
}

void PopUpHint::SetHint(int index) {
    // Also covers an empty list: there every index is out of range and the page stays untouched.
    if (index < 0 || index >= PageCount()) return;
    _currentHintIndex = index;
    _uiButtonPrev->Owner().SetActive(index > 0);
    _uiButtonNext->Owner().SetActive(index < PageCount() - 1);

    // The previous page's routine would otherwise go on writing its frames over the new picture.
    _coGIF.Stop();
    const ConstructorHintDataItem& hint = *_availableHints[index];
    const std::vector<std::string>& frames = hint.Frames();
    // A lone frame needs no routine, and a window that is not running shows the first frame as a
    // still.
    if (frames.size() > 1 && IsRunning()) {
        _coGIF = StartRoutine(CoGIF(frames));
    } else {
        _uiImageInfo->SetSprite(frames.empty() ? Sprite() : Sprite::Find(frames.front()));
    }
    _uiImageInfo->Owner().SetActive(!frames.empty());

    _uiTextHeader->SetText(GetLocalization(InGameText::HINT) + Format(" {0}/{1}", index + 1, PageCount()));
    _uiTextInfo->SetText(GetLocalization(hint.ID()));

    _sticker->Owner().Parent()->SetActive(!hint.Sticker().empty());
    if (!hint.Sticker().empty()) {
        _sticker->SetSprite(hint.Sticker());
        // The size comes from the sprite, so it is set after it.
        _sticker->SetNativeSize();
    }

    BasicUserProgress().ViewHint(hint.ID());
}

// Takes the frames by value, since the routine outlives the call that starts it. It must not get
// an empty list: the outer loop would then spin without ever waiting. SetHint starts it only for
// two frames or more.
Routine PopUpHint::CoGIF(std::vector<std::string> frames) {
    for (;;) {
        for (const std::string& frame : frames) {
            _uiImageInfo->SetSprite(frame);
            co_await Seconds(kFrameTime);
        }
    }
}

void PopUpHint::InitButtons() {
    const auto close = [this] {
        Close();
        Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "主界面");
    };
    BindClick(_uiButtonBack, close);
    BindClick(_uiButtonEmptyBack, close);
    BindClick(_uiButtonPrev, [this] { SetHint(_currentHintIndex - 1); });
    BindClick(_uiButtonNext, [this] { SetHint(_currentHintIndex + 1); });
    WindowUI::InitButtons();
}

}  // namespace Quarn::UI
