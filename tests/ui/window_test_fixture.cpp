/*
 * Builds the interface for the window tests and holds their shared checks. The constructor wires
 * ports and data once per test, while RebuildInterface replaces the manager and its views, at
 * setup and again for each language in ExpectLooksRight. That method shows the window once per
 * language and then resizes it through the screens, checking texts and controls at each size.
 */
#include "core/texts/text_presets.h"
#include "data/currency/currency_manager.h"
#include "engine/draw/display.h"
#include "engine/ui/masks.h"
#include "engine/ui/text.h"
#include "support/pixels.h"
#include "ui/window_test.h"
#include "ui/wiring.h"

namespace Testing {

using namespace Engine;

using namespace Quarn;
using namespace Quarn::UI;

namespace {

struct Screen {
    const char* name;
    int width;
    int height;
};

// The display is left at the last entry, so from the second language on the window is built and
// shown at 16x9.
constexpr Screen kScreens[] = {{"4x3", 1024, 768}, {"21x9", 2520, 1080}, {"16x9", 1280, 720}};

/// Below this, an outline and the letters inside it run together into one soft shape.
constexpr float kLeastOutlineContrast = 3;

}  // namespace

// StartProgress runs in the initialiser list, before the wiring and the data load in the body.
WindowTest::WindowTest() : reports(*StartProgress().reports) {
    WireUi();
    LoadShippedData();
}

void WindowTest::RebuildInterface(const std::string& language) {
    // Destroys the old manager at once, before a new one is created, so that there are never two.
    // The language is loaded in between because the new views take their texts as they are built.
    if (const auto former = UIManager::Find()) former->Owner().DestroyNow();
    Presets::TextPresets::LoadLanguage(language);
    AddViews(UIManager::Create());
    RunFrames();
}

void WindowTest::SetBalance(CurrencyTypes type, int amount) {
    GameCurrency::CurrencyManager::SetCurrency({amount, type}, true);
}

WindowUI& WindowTest::OpenAndSettle(UiWindows id, const std::shared_ptr<BaseWindowConfig>& config) {
    WindowUI* window = Manager().OpenWindow(id, config);
    Settle();
    // Checked after settling, so a window that closed itself while opening fails too, as does one
    // still waiting behind another. Fail ends the test, so a null window is not dereferenced
    // below.
    if (!window || Manager().CurrentWindow() != window) Fail(EnumName(id), "did not open on top");
    return *window;
}

bool WindowTest::IsOpen(UiWindows id) {
    const WindowUI* window = Manager().GetWindowByType(id);
    return window && window->IsActive();
}

void WindowTest::ExpectLooksRight(const std::string& name, const std::function<void()>& show, Target::Line at) {
    for (const std::string language : Presets::TextPresets::kLanguages) {
        RebuildInterface(language);
        show();
        Settle();
        std::string prefix = name;
        prefix += '_';
        prefix += language;
        prefix += '_';
        for (const Screen& screen : kScreens) {
            const std::string shot = prefix + screen.name;
            SCOPED_TRACE(shot);
            Resize(screen.width, screen.height);
            // Lets the layout catch up with the new size before the shot. The shot comes before
            // the checks, so a failure has its picture.
            RunFrames(2);
            Screenshot(shot);
            ExpectTextsFit(at);
            ExpectTextsReadable(at);
            ExpectControlsApart(at);
        }
    }
}

void WindowTest::ExpectLooksRight(UiWindows id, const std::shared_ptr<BaseWindowConfig>& config, Target::Line at) {
    ExpectLooksRight(EnumName(id), [&] { Open(id, config); }, at);
}

void WindowTest::ExpectTextsReadable(Target::Line at) {
    // One pixel larger than the display on each side, so rounding at the edge does not count as
    // leaving it.
    const Rect screen{{-1, -1}, Display::Size() + 1.0f};
    for (const Text* text : Manager().Owner().GetAllInChildren<Text>()) {
        const Object& object = text->Owner();
        if (text->GetText().empty() || !IsVisible(*text)) continue;
        // "-#" in a text marks one that was not found in the language. The remaining checks still
        // run on it.
        if (text->GetText().find("-#") != std::string::npos) {
            ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
                << object.Path() << " lacks its text: " << text->GetText();
        }
        const TextStyle style = text->Style();
        if (style.outline > 0 && Contrast(style.color, style.outlineColor) < kLeastOutlineContrast) {
            ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
                << object.Path() << " has letters too close to the colour of their outline: " << text->GetText();
        }
        // A list may well run off the screen.
        if (object.GetInParents<RectMask>() || object.GetInParents<Mask>()) continue;
        // The bounds are local to the text, so both corners are turned into screen points first.
        const Rect& lines = text->Lines().Bounds();
        if (!screen.Contains(object.TransformPoint(lines.min)) || !screen.Contains(object.TransformPoint(lines.max))) {
            ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << object.Path() << " leaves the screen";
        }
    }
}

}  // namespace Testing
