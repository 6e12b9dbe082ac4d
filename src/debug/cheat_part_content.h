#pragma once

#include <functional>
#include <string>
#include <vector>

#include "debug/tester_views.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Quarn::Cheat {

/// One part in the chooser: its icon, and a mark while it is the chosen one.
class CheatPartItem : public Engine::Component {
public:
    void SetCom(const std::string& partId, std::function<void()> click);
    void OnSelected(const std::string& partId);
    void OnBtnClick();
    const std::string& PartId() const { return _partId; }

    Engine::Ref<Engine::CanvasGroup> StateSelect;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Button> BtnSelect;

private:
    void OnCreate() override;

    std::function<void()> _click;
    std::string _partId;
};

/// Lists every part but the packs, as the catalogue had them at the first opening, to choose one from.
class CheatSelectPartsWindow : public Engine::Component {
public:
    void Initialize(std::function<void(const std::string&)> onPartChanged);
    void Open(const std::string& partId);
    void Select(const std::string& partId);
    void UpdateUI();
    CheatPartItem& CreateItem();
    void Close();

    Engine::Ref<Engine::CanvasGroup> ViewControl;
    Engine::Ref<CheatPartItem> Prefab;
    Engine::Ref<Engine::Object> ItemContainer;
    Engine::Ref<Engine::Button> BtnClose;

private:
    void OnCreate() override;

    std::vector<Engine::Ref<CheatPartItem>> _items;
    std::function<void(const std::string&)> _onPartChanged;
    std::string _currentSelect;
};

/// Unlocks a chosen part or fills its cards, or does both for every part.
class CheatPartContent : public Engine::Component, public ILoadComponentsInScene, public ISwitch {
public:
    void LoadComponentsInScene() override;
    void SwitchOn() override;
    void SwitchOff() override;

    void Init();
    void OnBtnClick(const Engine::Button& button);
    void OnPartChanged();
    void UnlockAllFullCard();
    void OpenSelectPartWindow();
    void UnlockSelectPart();
    void FullSelectPartCard();
    void ChangePart(const std::string& partId);
    const std::string& CurrentSelectPart() const { return _currentSelectPart; }
    void SetCurrentSelectPart(const std::string& partId);

    Engine::Ref<Engine::Button> BtnUnlockAllFullCard;
    Engine::Ref<Engine::Button> BtnChangePart;
    Engine::Ref<Engine::Button> BtnUnlockPart;
    Engine::Ref<Engine::Button> BtnPartFullCard;
    Engine::Ref<Engine::Text> TxtPartName;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<CheatSelectPartsWindow> SelectPartsWindow;

private:
    void OnCreate() override;

    bool _initialized = false;
    std::vector<std::string> _partsIds;
    std::string _currentSelectPart;
};

}  // namespace Quarn::Cheat
