/*
 * Supplies the tester console's login data and turns two exact command lines into switches of the
 * cheat mode, acting on them after the shared console has handled the line.
 */
#include "debug/console/cheat_engine.h"

#include "core/settings.h"
#include "core/texts/translate.h"
#include "data/config/game_config.h"
#include "debug/tester_files.h"

using Quarn::Translate;

void CheatEngine::Try(const std::function<void()>& action, const std::function<void(const std::exception&)>& error) {
    try {
        action();
    } catch (const std::exception& thrown) {
        // Anything thrown that is not a `std::exception` passes on to the caller, as does whatever
        // `error` itself throws.
        if (error) error(thrown);
    }
}

std::string CheatEngine::GetLocalPassword() const {
    return Quarn::Settings::Text("testers.consolePassword");
}

std::string CheatEngine::GetNetPasswordUrl() const {
    return Quarn::Cheat::TesterFiles::Url(kPasswordFile);
}

void CheatEngine::OnInputSuccess(const std::string& input) {
    // A line typed before the login is the password, however it reads.
    const bool wasPass = IsPass();
    // This can start the login check, which sets what `IsPass` reads, so the state is sampled
    // before it.
    ConsoleGUI::OnInputSuccess(input);
    if (!wasPass) return;
    if (input == kOpenCheat) {
        AddSpecialMessage(Translate("~开启作弊器,下次更新页面时生效"));
        Quarn::GameConfig::SetIsCheat(true);
    } else if (input == kCloseCheat) {
        AddSpecialMessage(Translate("~关闭作弊器"));
        Quarn::GameConfig::SetIsCheat(false);
    }
}
