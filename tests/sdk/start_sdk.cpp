/*
 * Wires the SDK for a chosen channel and gathers what it reports to the analytics by listening to
 * the log, so that tests can compare the JSON.
 */
#include "sdk/start_sdk.h"

#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/runtime.h"
#include "sdk/wiring.h"

namespace Testing {

std::vector<std::string> SdkReports::EventsNamed(const std::string& name) const {
    std::vector<std::string> named = events;
    // The closing quote is part of the prefix, so "panel" does not match "panel_open"; eventName
    // must be the first member.
    std::erase_if(named,
                  [&](const std::string& event) { return !event.starts_with(R"({"eventName":")" + name + '"'); });
    return named;
}

SdkReports& StartSdk(Lumo::AppChannel channel) {
    Quarn::Settings::Override("app.channel", Engine::EnumName(channel));
    Quarn::WireSdk();

    SdkReports& reports = Engine::PerRun<SdkReports>();
    // The subscription is kept in the object that the listener fills by reference, so both share
    // one lifetime.
    reports.listening = Engine::Log::Listen([&reports](Engine::Log::Level, const std::string& line) {
        const auto collect = [&line](std::string_view prefix, std::vector<std::string>& into) {
            if (line.starts_with(prefix)) into.push_back(line.substr(prefix.size()));
        };
        collect("[Analytics] ReportEvent ", reports.events);
        collect("[Analytics] SetUserProperty ", reports.properties);
    });
    return reports;
}

}  // namespace Testing
