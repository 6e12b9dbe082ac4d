#include "ui/kit/kit.h"
#include "ui/menus/agendas/race_agenda_views.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kTitleHeight = 56;
constexpr float kLineHeight = 72;
constexpr float kInset = 12;
constexpr float kMarkSide = 48;
constexpr float kMarkGap = 10;
constexpr float kTimerWidth = 130;

}  // namespace

RaceAgendaViews& RaceAgendaViews::Create(Under parent, const At& at) {
    UiRect& root = AddBox(parent, "Agendas", at);
    // Off while it is built, so that it fills itself only once its parts are there.
    root.Owner().SetActive(false);
    auto& panel = root.Owner().Add<RaceAgendaViews>();
    const float width = root.Width();

    UiRect& title = AddBox(root, "Title", At::TopLeft(width * 0.6f, kTitleHeight));
    AddImage(title, "Plate", At::Fill(), "rounded", kInk.WithAlpha(0.6f));
    AddIcon(title, "Icon", At::Left(40, 40, 12, 0), "agenda");
    panel._title = AddText(title, "Text", At::Fill(62, 4, 12, 4), kSmall.Left().In(kBrass));

    // The list starts below the title and moves up into its place once the title has gone.
    UiRect& list = AddColumn(root, "List", At::TopLeft(width, root.Height() - kTitleHeight - 8, 0, -kTitleHeight - 8),
                             8, Anchor::kTopLeft);
    panel._container = list;

    UiRect& line = AddBox(list, "Line", At::Size(width, kLineHeight));
    auto& view = line.Owner().Add<RaceAgendaView>();
    AddImage(line, "Plate", At::Fill(), "rounded", kInk.WithAlpha(0.55f));
    // The failed mark comes and goes before the words, which close up to the line's edge while it is away, so that
    // a task still in hand leaves no empty place for it.
    UiRect& words = AddRow(line, "Words", At::Fill(kInset, 6, kTimerWidth + 2 * kInset, 6), kMarkGap, Anchor::kLeft);
    view._failedMark = AddIcon(words, "Failed", At::Size(kMarkSide, kMarkSide), "close").Owner();
    view._failedMark->SetActive(false);
    const float wordsWidth = width - 3 * kInset - kTimerWidth - kMarkSide - kMarkGap;
    view._shortDescription = AddText(words, "Text", At::Size(wordsWidth, kLineHeight - 12), kSmall.Sized(28).Left());
    view._timer = AddText(line, "Timer", At::Right(kTimerWidth, kLineHeight - 12, -kInset, 0),
                          kSmall.Sized(28).Right().In(kBrass));
    root.Owner().SetActive(true);
    return panel;
}

}  // namespace Quarn::UI
