#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/progress_test.h"
#include "support/ui_test.h"
#include "ui/windows/ui_manager.h"

namespace Testing {

/// The window manager with the shipped data, a new player, the default channel and English texts. A fixture of a higher
/// library wires its own ports in its constructor, and adds its views in `AddViews`.
class WindowTest : public UiTest {
protected:
    using UiWindows = Quarn::UI::UiWindows;

    WindowTest();
    void SetUp() override { RebuildInterface("English"); }
    /// Runs for each new interface.
    virtual void AddViews(Quarn::UI::UIManager& /*manager*/) {}

    static Quarn::UI::UIManager& Manager() { return *Quarn::UI::UIManager::Instance(); }
    static Quarn::Data::UserProgress& Progress() { return Quarn::Data::CoreData::BasicUserProgress(); }
    /// Sets the live balance and its counter, not the stored one.
    static void SetBalance(Quarn::CurrencyTypes type, int amount);

    /// Opens the window and waits until it has settled. Ends the test when it does not come on top.
    template <class T = Quarn::UI::WindowUI>
    T& Open(UiWindows id, const std::shared_ptr<Quarn::UI::BaseWindowConfig>& config = nullptr) {
        return dynamic_cast<T&>(OpenAndSettle(id, config));
    }
    /// On the stack and not minimised.
    static bool IsOpen(UiWindows id);
    /// Lets opening and closing animations end.
    void Settle() { RunFor(0.6); }

    /// For each language, builds the interface anew and runs `show`. Then, at 4:3, 16:9 and 21:9, fails for each text
    /// that overflows, is missing or leaves the screen, and for each two controls that overlap, and saves
    /// build/shots/<name>_<language>_<4x3|16x9|21x9>.png.
    void ExpectLooksRight(const std::string& name, const std::function<void()>& show,
                          Target::Line at = Target::Line::current());
    /// The same for a window that only needs opening.
    void ExpectLooksRight(UiWindows id, const std::shared_ptr<Quarn::UI::BaseWindowConfig>& config = nullptr,
                          Target::Line at = Target::Line::current());
    /// Every view of the old interface is destroyed.
    void RebuildInterface(const std::string& language);

    SdkReports& reports;

private:
    Quarn::UI::WindowUI& OpenAndSettle(UiWindows id, const std::shared_ptr<Quarn::UI::BaseWindowConfig>& config);
    void ExpectTextsReadable(Target::Line at);
};

}  // namespace Testing
