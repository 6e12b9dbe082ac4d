#pragma once

#include "ui/kit/controls.h"

/// The special offers of the shop. Each opens its own offer pop-up; those earned by adverts show how many have been
/// watched. `SwitchOn` fills and shows an item, `SwitchOff` hides it.
namespace Quarn::UI {

class StarPassIAPItem final : public Engine::Component {
public:
    static StarPassIAPItem& Create(Kit::Under parent, std::string name, const Kit::At& at);
    void SwitchOn();
    void SwitchOff();
    void OnBtnBuyClick();

    Engine::Ref<Kit::PushButton> BtnBuy;
    Engine::Ref<Engine::Text> TxtAdCount;

private:
    void OnCreate() override;
};

class SportPackIAPItem final : public Engine::Component {
public:
    static SportPackIAPItem& Create(Kit::Under parent, std::string name, const Kit::At& at);
    void UpdateUI();
    void OnBtnClick();

    Engine::Ref<Engine::Text> TxtHeader;
    Engine::Ref<Engine::Text> TxtPrice;
    Engine::Ref<Kit::PushButton> BtnBuy;

private:
    void OnCreate() override;
};

class FirstPackIAPItem final : public Engine::Component {
public:
    static FirstPackIAPItem& Create(Kit::Under parent, std::string name, const Kit::At& at);
    void SwitchOn();
    void SwitchOff();
    void OnBtnBuyClick();

    Engine::Ref<Kit::PushButton> BtnBuy;
    Engine::Ref<Engine::Text> TxtAdCount;
    Engine::Ref<Engine::Text> TxtHeader;

private:
    void OnCreate() override;
};

/// Discounted for a while after it first appears, then at its full price; both share one advert counter.
class NewPeoplePackIAPItem final : public Engine::Component {
public:
    static NewPeoplePackIAPItem& Create(Kit::Under parent, std::string name, const Kit::At& at);
    void SwitchOn();
    void SwitchOff();
    void UpdateUI();
    void OnBtnBuyClick();

    Engine::Ref<Engine::Object> TimerInfo;
    Engine::Ref<Engine::Text> TxtHeader;
    Engine::Ref<Kit::PushButton> BtnBuy;
    Engine::Ref<Engine::Text> TxtTime;
    Engine::Ref<Engine::Text> TxtAdCount;

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool _timeTick = false;
};

class PrototypeIAPItem final : public Engine::Component {
public:
    static PrototypeIAPItem& Create(Kit::Under parent, std::string name, const Kit::At& at);
    void SwitchOn();
    void SwitchOff();
    void OnBtnClick();

    Engine::Ref<Engine::Text> TxtHeader;
    Engine::Ref<Engine::Text> TxtCoin;
    Engine::Ref<Engine::Text> TxtDiamond;
    Engine::Ref<Kit::PushButton> BtnBuy;
    Engine::Ref<Engine::Text> TxtAdCount;

private:
    void OnCreate() override;
};

}  // namespace Quarn::UI
