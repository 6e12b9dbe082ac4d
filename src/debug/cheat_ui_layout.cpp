/*
 * Builds the tester panel's object tree in code and wires its components to it. Create makes the
 * canvas and frame, then the password view, the tester pages and the part chooser, and adds
 * CheatUI at the end. Page and view components are added after their children, because their load
 * methods find those children by name or type. The object names are therefore a contract with the
 * lookups: renaming one here means changing its lookup too.
 */
#include "debug/cheat_currency_content.h"
#include "debug/cheat_mission_content.h"
#include "debug/cheat_part_content.h"
#include "debug/cheat_password_view.h"
#include "debug/cheat_sale_content.h"
#include "debug/cheat_sdk_content.h"
#include "debug/cheat_ui.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/layout/resolution_change_checker.h"

namespace Quarn::Cheat {

using namespace Engine;
using namespace UI::Kit;

namespace {

constexpr float kWidth = 1800;
constexpr float kHeight = 1060;
// Three columns of 540 take 1620 of the 1680 inside the view, which leaves a gap of 30 on each
// side of the middle one.
constexpr float kPageWidth = 540;

// Gives the text a TesterLabel with this tag; CheatUI::SwitchOn refreshes such labels at each
// opening.
Text& Say(Text& text, const std::string& tag) {
    text.Owner().Add<TesterLabel>(tag);
    return text;
}

PushButton& AddTesterButton(Under parent, std::string name, const At& at, Hue hue, const std::string& tag) {
    PushButton& button = AddButton(parent, std::move(name), at, hue, " ");
    Say(button.Label(), tag);
    return button;
}

/// A page: a dark well with its heading, and its own group.
Image& AddTesterPage(Under parent, std::string name, const At& at, const std::string& heading) {
    Image& page = AddInset(parent, std::move(name), at);
    page.Owner().Add<CanvasGroup>();
    Say(AddText(page, "Heading", At::AlongTop(60, 14, 20), kSmall.In(kBrass)), heading);
    return page;
}

void BuildPasswordView(Object& panel) {
    UiRect& view = AddBox(panel, "PasswordView", At::Centre(kWidth - 120, kHeight - 200, 0, -50));
    view.Owner().Add<CanvasGroup>();
    UiRect& line = AddRow(view, "Layout_1", At::AlongTop(130), 30);
    Image& field = AddInset(line, "Password", At::Size(1060, 120));
    AddText(field, "TxtPassword", At::Fill(30, 0, 30, 0), kHeading.In(kBrass));
    // The hint has a group of its own so that it can be hidden once a code is typed while the
    // masked text beside it stays.
    UiRect& tips = AddBox(field, "PasswordTips", At::Fill());
    tips.Owner().Add<CanvasGroup>();
    Say(AddText(tips, "TxtTips", At::Fill(30, 0, 30, 0), kCaption), "tester_password_tips");
    AddTesterButton(line, "Btn_Clear", At::Size(300, 120), Hue::Steel, "tester_clear");

    const char* rows[] = {"Layout_2", "Layout_3", "Layout_4", "Layout_5"};
    // Rows are 124 high with 20 between them, so their tops lie 190, 334, 478 and 622 below the
    // view's top.
    float y = -190;
    for (const char* name : rows) {
        AddRow(view, name, At::AlongTop(124, -y), 14);
        y -= 144;
    }
    // A template, not a key: CheatPasswordView turns it off and copies it for each character,
    // replacing the 0.
    AddButton(FindPath(view.Owner(), "Layout_2"), "Btn_Char", At::Size(124, 124), Hue::Steel, "0");
    AddTesterButton(FindPath(view.Owner(), "Layout_5"), "Btn_Submit", At::Size(300, 124), Hue::Go, "tester_enter");
    view.Owner().Add<CheatPasswordView>().LoadComponentsInScene();
}

void BuildCurrencyPage(Object& view) {
    Image& page = AddTesterPage(view, "CurrencyContent", At::Left(kPageWidth, 900), "tester_currency");
    UiRect& top = AddBox(page, "Layout_Top_2", At::AlongTop(130, 90, 20));
    UiRect& iconInfo = AddBox(top, "IconInfo", At::AlongLeft(130));
    AddIcon(iconInfo, "Icon", At::Fill(10), "coin");
    UiRect& countInfo = AddBox(top, "CurrencyCountInfo", At::Fill(150, 0, 0, 0));
    Image& well = AddImage(countInfo, "CurrencyCountInfo_1", At::Fill(0, 10, 0, 10), "inset");
    AddText(well, "TxtCount", At::Fill(20, 0, 20, 0), kHeading.In(kBrass).Right());

    // The sizes fit exactly: five cells of 96 and four gaps of 10 make 520, and two rows of 120
    // with one gap make 250.
    UiRect& keys = AddGrid(page, "Layout_Middle", At::Centre(kPageWidth - 20, 250, 0, 20), {96, 120}, 10);
    for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        AddButton(keys, "Btn_Num_" + std::to_string(digit), At::Size(96, 120), Hue::Steel, std::to_string(digit));
    }
    UiRect& tools = AddRow(page, "Layout_Middle_Bottom", At::AlongBottom(110, 160, 20), 20);
    AddTesterButton(tools, "Btn_Next", At::Size(240, 110), Hue::Teal, "tester_next");
    AddTesterButton(tools, "Btn_BackSpace", At::Size(240, 110), Hue::Steel, "tester_backspace");
    UiRect& submit = AddRow(page, "Layout_Middle_Bottom_1", At::AlongBottom(110, 30, 20), 0);
    AddTesterButton(submit, "Btn_Submit", At::Size(kPageWidth - 40, 110), Hue::Go, "tester_submit");

    auto& content = page.Owner().Add<CheatCurrencyContent>();
    content.LoadComponents();
    // The key keeps the icon_ prefix and the sprite path drops it: icon_coin gets ui/icons/coin.
    for (const auto& [type, name] : {std::pair{"icon_coin", "coin"},
                                     {"icon_crystal", "crystal"},
                                     {"icon_keycard", "keycard"},
                                     {"icon_star", "star"}}) {
        content.IconsData.emplace(type, Sprite::Find(std::string("ui/icons/") + name));
    }
}

void BuildMissionAndSalePages(Object& view) {
    UiRect& column = AddBox(view, "Middle", At::Centre(kPageWidth, 900));
    Image& missions = AddTesterPage(column, "MissionContent", At::AlongTop(420), "tester_missions");
    // The 500 left between the side margins holds three cells to a row (3 * 156 + 2 * 12 = 492),
    // so the five chapters take two rows, 212 high.
    UiRect& chapters = AddGrid(missions, "Layout_Top_2", At::AlongTop(212, 80, 20), {156, 100}, 12);
    const char* planets[] = {"l1", "l2", "l3", "l4", "l5"};
    for (int chapter = 1; chapter <= 5; ++chapter) {
        // Chapters count from 1 and the array from 0, so chapter 1 takes l1 and the tag
        // location_name_l1.
        AddTesterButton(chapters, "Btn_Unlock_Chapter_" + std::to_string(chapter), At::Size(156, 100), Hue::Steel,
                        std::string("location_name_") + planets[chapter - 1]);
    }
    AddTesterButton(missions, "Btn_Unlock_All", At::AlongBottom(100, 20, 20), Hue::Brass, "tester_unlock_all");
    missions.Owner().Add<CheatMissionContent>().LoadComponentsInScene();

    Image& sales = AddTesterPage(column, "SaleContent", At::AlongBottom(460), "tester_sales");
    float gap = 90;
    for (const auto& [name, tag] : {std::pair{"Btn_ResetDaily", "tester_reset_daily"},
                                    {"Btn_ResetAdSales", "tester_reset_ad_sales"},
                                    {"Btn_ResetAgenda", "tester_reset_agenda"}}) {
        AddTesterButton(sales, name, At::AlongTop(100, gap, 20), Hue::Teal, tag);
        // Each step is a button's 100 plus 16 of space: the tops lie at 90, 206 and 322, and the
        // last button ends at 422, inside the page's 460.
        gap += 116;
    }
    sales.Owner().Add<CheatSaleContent>().LoadComponentsInScene();
}

void BuildPartAndSdkPages(Object& view) {
    UiRect& column = AddBox(view, "Right", At::Right(kPageWidth, 900));
    Image& parts = AddTesterPage(column, "PartContent", At::AlongTop(660), "tester_parts");
    Image& choose = AddPlate(parts, "BtnChangePart", At::AlongTop(280, 80, 20));
    MakeButton(choose);
    UiRect& iconBox = AddBox(choose, "IconContent", At::AlongLeft(200, 20));
    AddIcon(iconBox, "Icon", At::Fill(10));
    UiRect& nameBox = AddBox(choose, "NameContent", At::Fill(230, 20, 20, 20));
    AddText(nameBox, "TxtName", At::Fill(), kSmall.Sized(28).Left().Top().Wrapped());
    // Btn_Unlock and Btn_Full take the same rectangle, so one covers the other if both are active.
    AddTesterButton(parts, "Btn_Unlock", At::AlongBottom(100, 140, 20), Hue::Go, "tester_unlock_part");
    AddTesterButton(parts, "Btn_Full", At::AlongBottom(100, 140, 20), Hue::Go, "tester_full_card");
    AddTesterButton(parts, "Btn_Unlock_All_Full_Card", At::AlongBottom(100, 20, 20), Hue::Brass,
                    "tester_all_full_cards");
    parts.Owner().Add<CheatPartContent>().LoadComponentsInScene();

    Image& sdk = AddTesterPage(column, "SdkContent", At::AlongBottom(220), "tester_sdk");
    AddTesterButton(sdk, "Btn_OpenDebug", At::BottomLeft(240, 100, 20, 20), Hue::Teal, "tester_log_on");
    AddTesterButton(sdk, "Btn_CloseDebug", At::BottomRight(240, 100, -20, 20), Hue::Steel, "tester_log_off");
    sdk.Owner().Add<CheatSdkContent>().LoadComponentsInScene();
}

/// Lies over the pages while a part is being chosen.
CheatSelectPartsWindow& BuildPartChooser(Object& view) {
    // The negative margin makes the window reach 12 past the view on each side, so it covers the
    // pages to their edges.
    Image& window = AddPanel(view, "SelectPartsWindow", At::Fill(-12));
    window.Owner().Add<CanvasGroup>();
    Say(AddText(window, "Title", At::AlongTop(80, 30, 140), kTitle), "tester_choose_part");
    UiRect& grid = AddGrid(window, "ItemContainer", At::Fill(40, 40, 40, 130), {124, 124}, 12);
    Image& item = AddPlate(grid, "CheatPartItem", At::Size(124, 124));
    // The mark reaches 6 past the item on each side and is added before the icon, so the icon is
    // drawn over it.
    Image& mark = AddImage(item, "StateSelect", At::Fill(-6), "row_brass", kBrass.WithAlpha(0.6f));
    mark.Owner().Add<CanvasGroup>();
    auto& prefab = item.Owner().Add<CheatPartItem>();
    // The item and the chooser have no load method, so their references are set by hand here.
    prefab.StateSelect = *mark.Owner().Get<CanvasGroup>();
    prefab.Icon = AddIcon(item, "Icon", At::Fill(12));
    prefab.BtnSelect = MakeButton(item);

    auto& chooser = window.Owner().Add<CheatSelectPartsWindow>();
    chooser.ViewControl = *window.Owner().Get<CanvasGroup>();
    chooser.Prefab = prefab;
    chooser.ItemContainer = grid.Owner();
    // Inside its corner, clear of the panel's own cross.
    PushButton& close = AddCloseButton(window);
    At::TopRight(100, 100, -24, -24).ApplyTo(*close.Owner().Get<UiRect>());
    chooser.BtnClose = close;
    return chooser;
}

void BuildModifyView(Object& panel) {
    // Lowered by 50, the 900 high view leaves 130 of the frame free above it for the title and 30
    // below.
    UiRect& view = AddBox(panel, "ModifyView", At::Centre(kWidth - 120, 900, 0, -50));
    view.Owner().Add<CanvasGroup>();
    BuildCurrencyPage(view.Owner());
    BuildMissionAndSalePages(view.Owner());
    BuildPartAndSdkPages(view.Owner());
    // Added after the pages, so that it lies over them.
    CheatSelectPartsWindow& chooser = BuildPartChooser(view.Owner());
    auto& modify = view.Owner().Add<CheatModifyView>();
    modify.LoadComponentsInScene();
    // The chooser lies outside the part page, so the page is handed it here, after the load above
    // has filled PartContent.
    modify.PartContent->SelectPartsWindow = chooser;
}

}  // namespace

CheatUI& CheatUI::Create() {
    Object& root = Object::Build("CheatUI", nullptr, [](Object& cheat) {
        // Kept clear of notches, as the other interface canvases are.
        UI::ResolutionChangeChecker::Instance()->AddCanvas(cheat.Add<Canvas>(kCanvasOrder));
        UiRect& panel = AddBox(cheat, "Panel", At::Fill());
        panel.Owner().Add<CanvasGroup>();
        AddBackdrop(panel);
        Image& frame = AddPanel(panel, "Frame", At::Centre(kWidth, kHeight));
        Say(AddText(frame, "Title", At::AlongTop(90, 20, 160), kTitle.In(kBrass)), "tester_title");
        BuildPasswordView(panel.Owner());
        BuildModifyView(panel.Owner());
        // The cross's centre is 60 in from the frame's top right corner, at 840 and 470; half its
        // 110 is 55, so it stays 5 inside the edges.
        AddIconButton(panel, "BtnClose", At::Centre(110, 110, kWidth / 2 - 60, kHeight / 2 - 60), Hue::Stop, "close");
        cheat.Add<CheatUI>().LoadComponentsInScene();
    });
    return *root.Get<CheatUI>();
}

}  // namespace Quarn::Cheat
