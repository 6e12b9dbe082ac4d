#include <cmath>

#include "economy/bells/bell_pack_manager.h"
#include "economy/wheel/wheel_window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/masks.h"
#include "flow/tutorial/tutorial_target.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr int kSectors = 16;
constexpr int kLamps = 16;
constexpr float kWheelBox = 1000;
constexpr float kFace = 800;
constexpr float kRim = 928;
constexpr Vec2 kWedge{160, 396};
constexpr float kLampRadius = 438;
constexpr float kLamp = 60;
constexpr float kPi = 3.14159265f;

/// One sector, turned to its place: sector i lies i steps counter-clockwise of the top, so that turning the wheel one
/// step clockwise brings the next one under the pointer.
RouletteItem& AddSector(UiRect& wheel, int index) {
    UiRect& holder = AddBox(wheel, "Sector" + std::to_string(index), At::Centre(kWedge.x, kWedge.y * 2));
    holder.Owner().SetLocalAngle(360.0f / kSectors * static_cast<float>(index));
    auto& item = holder.Owner().Add<RouletteItem>();
    item.backGround = AddImage(holder, "Wedge", At::Top(kWedge.x, kWedge.y), "shop/wheel_sector");

    UiRect& currency = AddBox(holder, "Currency", At::Top(kWedge.x, 250, 0, -24));
    item.currency = currency.Owner();
    item.imageCurrency = AddIcon(currency, "Icon", At::Top(100, 100), "coin");
    item.textCurrency = AddText(currency, "Amount", At::Top(150, 64, 0, -104), kLabel.Sized(46));
    item.currencySprites = {"ui/icons/coin", "ui/icons/keycard", "ui/icons/crystal"};

    UiRect& part = AddBox(holder, "Part", At::Top(kWedge.x, 200, 0, -24));
    item.part = part.Owner();
    const std::array<const char*, 3> parts{"parts/xmas_wheel_snowman/icon", "parts/xmas_cockpit/icon",
                                           "parts/xmas_wheel_deer/icon"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        item.partItems[i] = AddIcon(part, "Item" + std::to_string(i), At::Top(130, 130), parts[i]).Owner();
    }
    UiRect& skin = AddBox(holder, "Skin", At::Top(kWedge.x, 200, 0, -24));
    item.skin = skin.Owner();
    AddIcon(skin, "Helm", At::Top(130, 130), "pilot/snowmen/icon_helm");
    return item;
}

}  // namespace

void WheelWindow::Build(WheelWindow& window) {
    UiRect& page = AddPage(window);
    window.HideViewBelow = true;

    // The wheel on its stand, with the lever on its right.
    UiRect& stand = AddBox(page, "Stand", At::Centre(kWheelBox + 230, kWheelBox, -345, -10));
    UiRect& wheelBox = AddBox(stand, "WheelBox", At::Left(kWheelBox, kWheelBox));
    AddImage(wheelBox, "Foot", At::Bottom(512, 216, 0, -30), "shop/wheel_stand");
    AddImage(wheelBox, "Rim", At::Centre(kRim, kRim), "shop/wheel_rim");
    UiRect& wheel = AddBox(wheelBox, "Wheel", At::Centre(kFace, kFace));
    AddImage(wheel, "Face", At::Fill(), "shop/wheel_face");
    window._wheelTransform = wheel;
    for (int i = 0; i < kSectors; ++i) window._wheelItems.push_back(AddSector(wheel, i));

    UiRect& lights = AddBox(wheelBox, "Lights", At::Centre(kRim, kRim));
    window._lightsWheel = lights;
    for (int i = 0; i < kLamps; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kLamps;
        window._lights.push_back(
            AddImage(lights, "Lamp" + std::to_string(i),
                     At::Centre(kLamp, kLamp, -kLampRadius * std::sin(angle), kLampRadius * std::cos(angle)),
                     "shop/wheel_lamp"));
    }
    AddImage(wheelBox, "Hub", At::Centre(224, 224), "shop/wheel_hub");
    AddImage(wheelBox, "Pointer", At::Top(104, 180, 0, 70), "shop/wheel_pointer");

    // The lever: its knob runs down the slot, and the shine down the knob.
    Image& slot = AddImage(stand, "LeverSlot", At::Right(160, 540, -20, 40), "shop/lever_slot");
    UiRect& track = AddBox(slot, "Track", At::Fill(0, 70, 0, 70));
    UiRect& handle = AddBox(track, "Handle", At::Fill());
    Image& knob = AddImage(handle, "Knob", At::Centre(136, 136), "shop/lever_knob");
    knob.SetHitTarget(true);
    UiRect& glint = AddBox(knob, "Glint", At::Fill());
    glint.Owner().Add<RectMask>();
    Image& shine = AddImage(glint, "Shine", At::Top(112, 112), "shop/lever_shine");
    slot.SetHitTarget(true);
    window._rouletteArm = slot.Owner().Add<RouletteArm>(shine);
    window._rouletteArm->SetHandle(&handle);
    slot.Owner().Add<Tutorial::TutorialTarget>(Tutorial::TutorialTarget::RouletteArm);

    // The price of a spin above, the ways to get bells below: each under its own words, so that the price does not
    // read as what the free pack gives.
    Image& side = AddPanel(page, "Side", At::Right(600, 780, -40, -10));
    AddText(side, "SpinCost", At::Top(540, 64, 0, -44), kCaption, InGameText::XMAS_ROULETTE_SPIN_COST);
    window._textCost = AddPill(side, "Cost", At::Top(300, 96, 0, -116));
    AddText(side, "Bells", At::Top(560, 80, 0, -262), kHeading.In(kBrass), InGameText::XMAS_ROULETTE_GET_BELLS);

    UiRect& get = AddBox(side, "GetBells", At::Top(520, 230, 0, -350));
    window._getBellObj = get.Owner();
    window._getBellBtn = AddButton(get, "Get", At::Top(520, 130), Hue::Blue);
    // What a free or advert pack gives, on the left as on the crystal button; the way to get it on the right.
    AddText(window._getBellBtn->Background(), "Gift", At::Fill(30, 10, 270, 10), kLabel,
            Words("+" + std::to_string(BellPackManager::GetBellReward) + "<sprite=4>"));
    window._textFree =
        AddText(window._getBellBtn->Background(), "Free", At::Fill(250, 10, 30, 10), kLabel, InGameText::FREE).Owner();
    window._textAd =
        AddText(window._getBellBtn->Background(), "Advert", At::Fill(250, 10, 30, 10), kLabel, InGameText::WATCH_ADS)
            .Owner();
    UiRect& countdown = AddBox(get, "Countdown", At::Top(520, 80, 0, -150));
    window._cdTime = countdown.Owner();
    window._textTime = AddText(countdown, "Time", At::Fill(), kCaption);

    window._cryGetBellBtn = AddButton(side, "CrystalBells", At::Bottom(520, 130, 0, 50), Hue::Brass);
}

}  // namespace Quarn::UI
