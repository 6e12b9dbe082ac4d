/*
 * Lays out the interface kit on two sheets and compares pictures of them, so that a change in the
 * look of a piece shows up. KitSheet fills one page through four section functions, and
 * DialogSheet puts menu pieces inside the frame that confirmations use. The fixture registers both
 * sheets under existing window identifiers, and the tests open those identifiers as the game
 * would. A third test shows tips and a tooltip over a popup.
 */
#include "core/texts/text_presets.h"
#include "ui/kit/kit.h"
#include "ui/popups/base_pop_ups.h"
#include "ui/top_panel/reward_container.h"
#include "ui/top_panel/top_panel.h"
#include "ui/widgets/currency_item_ui.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/widgets/star_road_marker_ui.h"
#include "ui/window_test.h"
#include "ui/windows/bubble_speech_view_ui.h"

namespace Testing {

using namespace Engine;

using namespace Quarn;
using namespace Quarn::UI;
using namespace Kit;
using enum CurrencyTypes;

namespace {

void AddButtons(UiRect& page) {
    UiRect& hues = AddRow(page, "Hues", At::Top(1860, 120, 0, -20), 12);
    // The loop casts 0 to 7 to the hue type. The row has room for these eight: 8 * 220 + 7 * 12 =
    // 1844 of 1860.
    for (int hue = 0; hue < 8; ++hue) AddButton(hues, "Hue", At::Size(220, 110), Hue(hue), InGameText::CONTINUE);

    UiRect& states = AddRow(page, "States", At::Top(1860, 120, 0, -150), 14);
    AddButton(states, "Price", At::Size(260, 120), Hue::Go).SetPrice({500, COINS});
    AddButton(states, "TooDear", At::Size(260, 120), Hue::Brass).SetPrice({9000, CRYSTALS});
    AddButton(states, "Advert", At::Size(380, 120), Hue::Blue, InGameText::WATCH_ADS, "video");
    // This button and the next are switched off through two different calls, so both looks are in
    // the picture.
    AddButton(states, "Grey", At::Size(280, 120), Hue::Go, InGameText::BUY, "coin").SetInteractableState(false);
    AddButton(states, "Disabled", At::Size(200, 120), Hue::Go, InGameText::BUY).SetInteractable(false);
    AddBadge(AddIconButton(states, "Icon", At::Size(120, 120), Hue::Teal, "shop").Background()).CircleState(3);
    AddRoundButton(states, "Round", At::Size(120, 120), Hue::Brass, "restart");
    AddBadge(AddIconButton(states, "Free", At::Size(120, 120), Hue::Steel, "gift").Background())
        .SetActiveMark(false, true, true);
}

void AddControls(UiRect& page) {
    // From here the page is split: this section is centred 480 left of the middle, and the labels
    // 480 right of it at the same height.
    UiRect& tabs = AddRow(page, "Tabs", At::Top(800, 90, -480, -290), 6);
    AddTab(tabs, "Chosen", At::Size(300, 90), InGameText::COINS).SetChosen(true);
    AddTab(tabs, "Other", At::Size(300, 90), InGameText::CRYSTALS);
    Image& panel = AddPanel(page, "Controls", At::Top(920, 440, -480, -376));
    AddSwitch(panel, "On", At::TopLeft(200, 80, 50, -46)).Initialize(true);
    AddSwitch(panel, "Off", At::TopLeft(200, 80, 270, -46));
    AddSlider(panel, "Slider", At::TopRight(380, 72, -50, -50)).SetValue(0.6f);
    AddTextField(panel, "Field", At::Left(420, 96, 50, 30), InGameText::PILOT);
    AddBar(panel, "Count", At::Right(360, 44, -60, 56)).SetCount(3, 8);
    // The gain is set higher than the value, 0.7 against 0.5, so that the two can be told apart on
    // the bar.
    Bar& gain = AddBar(panel, "Gain", At::Right(360, 30, -60, 4));
    gain.SetValue(0.5f);
    gain.SetGain(0.7f);
    AddDivider(panel, At::AlongBottom(16, 160, 50));
    AddPill(panel, "Time", At::BottomLeft(260, 72, 50, 70), "clock", "12:45");
    AddPrice(panel, "Price", At::Bottom(220, 72, 0, 70)).Show({1240, KEYCARDS});
    AddStars(panel, "Stars", At::BottomRight(260, 80, -50, 66)).SetEarned(2);
}

void AddLabels(UiRect& page) {
    // The four entries need 112 + 56 + 112 + 150 = 430 plus three gaps of 14, which makes 472 of
    // the 520 available.
    UiRect& column = AddColumn(page, "Labels", At::Top(880, 520, 480, -290), 14);
    AddBanner(column, "Banner", At::Size(700, 112), InGameText::CONGRATULATIONS, Hue::Teal);
    // Four ribbons with three gaps take 4 * 210 + 3 * 8 = 864 of the 880.
    UiRect& ribbons = AddRow(column, "Ribbons", At::Size(880, 56), 8);
    for (const Hue hue : {Hue::Stop, Hue::Go, Hue::Brass, Hue::Purple})
        AddRibbon(ribbons, "Ribbon", At::Size(210, 56), InGameText::MAX, hue);
    RewardContainer::Create(column, "Reward", At::Size(860, 112))
        .SetContent(InGameText::RECEIVED_COINS_LABEL, "+120", {120, COINS}, true, true);
    AddBubble(column, "Bubble", At::Size(860, 150), InGameText::WINDOW_PROGRESS_DESCR);
}

void AddCards(UiRect& page) {
    UiRect& row = AddRow(page, "Cards", At::Top(1860, 300, 0, -836), 30);
    // The counter i is the rarity at the top of a pass and the level after it, because it is
    // raised in the middle of the body.
    for (int i = 0; const char* part : {"sand_wheel_big", "ice_nitro", "acid_cockpit", "cave_lamp"}) {
        Card& card = AddCard(row, part, At::Size(kCardSize.x, kCardSize.y));
        card.Show(RarityType(i), Sprite::Find(Format("parts/{0}/icon", part)));
        // The increment must come before the division below, which would otherwise divide by zero
        // on the first pass. The cards get 12 of 10, 6 of 10, 4 of 10 and, on the last, 3 with a
        // target of 0, which covers overfull, partial and no target.
        card.SetLevel(++i);
        card.SetProgress(12 / i, i < 4 ? 10 : 0);
    }
    Card& prize = AddCard(row, "Prize", At::Size(186, 240));
    prize.Picture->SetSprite(SpriteHelperUI::GetRewardSprite(CRYSTALS));
    // This card is not filled through Show, so its picture has to be set and switched on by hand.
    prize.Picture->Owner().SetActive(true);
    prize.SetCaption("x25");
    AddBadge(prize).SetActiveMark(true, false, false);
    AddIcon(AddShowcase(row, "Showcase", At::Size(420, 300)), "Chest", At::Fill(40), "ui/rewards/chest_big");
}

class KitSheet : public WindowUI {
public:
    // Takes the window as a parameter because it is static. The state of the top panel is stored
    // in the window, while the rest goes on the page.
    static void Build(KitSheet& window) {
        window._topPanelState = {.ShowBackButton = true,
                                 .ShowStarRoadButton = true,
                                 .ShowSettingsButton = true,
                                 .WindowTitle = InGameText::WINDOW_SHOP_HEADER};
        UiRect& page = AddPage(window);
        // The sections share one signature and place themselves on the page, so a new one needs
        // the same signature and a free area.
        for (const auto add : {AddButtons, AddControls, AddLabels, AddCards}) add(page);
    }
};

/// The frame that confirmations share, with the title, the cross and the one green button, around the pieces that
/// only menus use: star-road markers, goods with their amounts and a speech bubble.
class DialogSheet : public BasePopUpApply {
public:
    // The frame is built first, and the rectangle it returns is the parent of the three groups:
    // markers left, goods in the centre, speech right.
    static void Build(DialogSheet& window) {
        UiRect& content = window.BuildFrame(1400, 700, InGameText::WINDOW_SHOP_HEADER, InGameText::BUY);
        UiRect& markers = AddRow(content, "Markers", At::Left(420, 150), 20);
        for (const int stars : {0, 12, 30}) {
            Image& marker = AddIcon(markers, "Marker", At::Size(128, 100));
            AddIcon(marker, "Star", At::TopLeft(46, 46, 14, -14)).SetSprite(SpriteHelperUI::GetCurrencyImage(STARS));
            Text& count = AddText(marker, "Stars", At::TopRight(62, 46, -12, -14), kSmall);
            // The marker gets its background and its count at construction, so both must exist
            // before it is added and initialised.
            marker.Owner().Add<StarRoadMarkerUI>(marker, count).Init(stars);
        }
        // Two goods and their gap fit the column: 2 * 150 + 16 = 316 of 330.
        UiRect& goods = AddColumn(content, "Goods", At::Centre(300, 330, -10, 0), 16);
        for (const auto& [amount, type] : {std::pair(1500, COINS), {25, CRYSTALS}}) {
            UiRect& item = AddBox(goods, "Item", At::Size(300, 150));
            Image& picture = AddIcon(item, "Picture", At::Left(130, 130));
            Text& label = AddText(item, "Amount", At::Right(160, 60), kLabel.Left());
            item.Owner()
                .Add<CurrencyItemUI>(picture, label)
                .Instance({amount, type}, SpriteHelperUI::GetRewardSprite(type));
            // The size is set after the sprite has been handed over, so the picture ends at 130 by
            // 130 whatever the call above does to it.
            picture.Box().SetSize({130, 130});
        }
        UiRect& speech = AddBox(content, "Speech", At::Right(440, 330));
        // The inset of 70 leaves a strip for the header, which is 70 high and runs along the top.
        Text& body = AddBubble(speech, "Bubble", At::Fill(0, 0, 0, 70));
        Text& header = AddText(speech, "Header", At::AlongTop(70), kLabel.In(kBrass));
        window.speech = speech.Owner().Add<BubbleSpeechViewUI>(header, &body, AddHitArea(speech, "Poke", At::Fill()));
    }

    // Filled by Build and used by InitTextFields without a check, so Build has to run first.
    Ref<BubbleSpeechViewUI> speech;

private:
    // Texts are looked up here and not in Build, and they are set before the bubble opens.
    void InitTextFields() override {
        speech->SetInfo(Presets::TextPresets::GetLocalization(InGameText::CONGRATULATIONS),
                        Presets::TextPresets::GetLocalization(InGameText::WINDOW_PROGRESS_DESCR));
        speech->Open(false);
    }
};

class KitSheetTest : public WindowTest {
protected:
    // Seven digits put a long number in the coin counter, and the price of 500 on the sheet is
    // well covered.
    KitSheetTest() { SetBalance(COINS, 1234567); }
    // The sheets take the places of the shop and the hint popup, so opening those identifiers
    // shows the sheets.
    void AddViews(UIManager& manager) override {
        manager.AddWindow<KitSheet>(UiWindows::Shop);
        manager.AddWindow<DialogSheet>(UiWindows::PopUpHint);
    }
};

TEST_F(KitSheetTest, EveryElementLooksRight) {
    ExpectLooksRight("kit", [this] { Open(UiWindows::Shop); });
}

TEST_F(KitSheetTest, TheDialogFrameAndMenuPiecesLookRight) {
    ExpectLooksRight("dialog", [this] { Open(UiWindows::PopUpHint); });
}

TEST_F(KitSheetTest, TipsAndTheTooltipLookRight) {
    ExpectLooksRight("tips", [this] {
        Open(UiWindows::PopUpQuitGame);
        const std::string body = Presets::TextPresets::GetLocalization(InGameText::WINDOW_PROGRESS_DESCR);
        // The tip of the coin counter, a freely placed tip and a tooltip are requested one after
        // another for the same picture. The slot is dereferenced, so the coin counter must be on
        // the panel.
        Manager().TopPanel().GetCurrencySlotPosition(COINS)->TryShowTip();
        Manager().ShowTip({380, 90, 0}, {.TipAnchor = TipAnchor::Right, .HeaderText = "Brassmoor", .BodyText = body});
        Manager().ShowTooltip(body, Vec3(700, 60, 0));
    });
}

}  // namespace

}  // namespace Testing
