#pragma once

#include <exception>
#include <functional>

#include "debug/console/console_gui.h"

/// The game's console for testers. Its password is the text of a file on the testers' server, and once it is accepted
/// "#open cheat" and "#close cheat" switch cheat mode. Neither raises the change notice: the tester panel reads the
/// mode when it next opens.
class CheatEngine final : public Corvane::ConsoleGUI<CheatEngine> {
public:
    static constexpr char kOpenCheat[] = "#open cheat";
    static constexpr char kCloseCheat[] = "#close cheat";
    static constexpr char kPasswordFile[] = "MusicGames/TestPassword/password.txt";

    /// Runs `action`; when it throws, runs `error`, if given, with what was thrown. For the handlers of commands.
    static void Try(const std::function<void()>& action, const std::function<void(const std::exception&)>& error = {});

private:
    std::string LogoSprite() const override { return "ui/debug/logo"; }
    LoginMode GetLoginMode() const override { return LoginMode::NetPassword; }
    std::string GetLocalPassword() const override;
    std::string GetNetPasswordUrl() const override;
    std::vector<std::string> GetFastOptions() const override { return {kOpenCheat, kCloseCheat}; }
    void OnInputSuccess(const std::string& input) override;
};
