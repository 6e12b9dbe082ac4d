/*
 * Decides which settings exist and which values each may hold. One table, built on the first call
 * of Rules, describes every setting through the small helper functions; FindRule picks an entry by
 * name, Admit turns a JSON value into the game's own type or refuses it, and Allowed words the
 * same limits for an error message. Admit and Allowed both branch on the kind, so a new kind needs
 * a case in each. The loader in settings.cpp walks the same table to find missing entries.
 */
#include "core/setting_rules.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace Quarn::Settings {

using Engine::Json;

namespace {

/// What the publisher's platform gives a channel that has no id there.
constexpr double kNoChannelId = -1;
// As the upper end of a whole number's range this keeps the cast to int in Admit from overflowing.
// A double holds it exactly.
constexpr double kLargestWhole = std::numeric_limits<int>::max();
/// The notice stands in for one of the publisher's videos, which run for half a minute at most.
constexpr double kLongestVideoNotice = 60;

Rule Truth(std::string name) {
    return {.name = std::move(name), .kind = Kind::Truth};
}

// Both ends must lie within the range of int, because Admit casts what passes them.
Rule Whole(std::string name, double least, double most) {
    return {.name = std::move(name), .kind = Kind::Whole, .least = least, .most = most};
}

Rule Number(std::string name, double least, double most) {
    return {.name = std::move(name), .kind = Kind::Number, .least = least, .most = most};
}

// The kind stays at its default, Text, and the empty list of names lifts every limit, so an empty
// text passes too.
Rule AnyText(std::string name) {
    return {.name = std::move(name)};
}

Rule OneOf(std::string name, std::vector<std::string> names, bool numbered = false) {
    return {.name = std::move(name), .names = std::move(names), .numbered = numbered};
}

// The range starts at -1 rather than 0, so that a channel without an id can still be written down.
Rule ChannelId(std::string name) {
    return Whole(std::move(name), kNoChannelId, kLargestWhole);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

/// The names of `Lumo::AppChannel`, which stands above this library; the SDK's tests keep the two lists alike.
std::vector<std::string> Channels() {
    // clang-format off
    return {"Dovik", "Google", "IOSInland", "IOSOverseas", "ByteDanceMiniGame", "Test", "WeChat",
            "ByteDanceMiniGameIOS", "OppoMini", "VivoMini", "FendraGoogle", "WeChat_Zibro", "Vivo_Zibro", "Oppo_Zibro",
            "WeChat_Quillo", "Vivo_Quillo", "Oppo_Quillo", "Douyin_Quillo_Android", "Douyin_Quillo_IOS",
            "IOS_Plenn_China", "IOS_Plenn_Sea"};
    // clang-format on
}

}  // namespace

// Nothing is converted between kinds: the text "5" is no number, and 1 is no truth value. The type
// inside the result follows from the kind alone, and the typed readers of the settings rely on
// that.
std::optional<Value> Rule::Admit(const Json& value) const {
    switch (kind) {
        case Kind::Truth:
            if (value.is_boolean()) return value.get<bool>();
            return std::nullopt;
        case Kind::Whole:
        case Kind::Number: {
            if (!value.is_number()) return std::nullopt;
            // Every int is exact as a double, and a larger whole number is still compared rightly with the ends.
            const auto number = value.get<double>();
            // Written as a negated "inside the range", so that a NaN, for which every comparison
            // is false, is refused as well.
            if (!(number >= least && number <= most)) return std::nullopt;
            // Stays a double even when it was written as a whole number: 5 is kept as 5.0.
            if (kind == Kind::Number) return number;
            // A fraction is refused, not rounded: 2.5 fails, while 5.0 passes and becomes the int
            // 5.
            if (number != std::trunc(number)) return std::nullopt;
            return static_cast<int>(number);
        }
        case Kind::Text: {
            if (!value.is_string()) return std::nullopt;
            auto text = value.get<std::string>();
            // The match is exact, including upper and lower case.
            if (names.empty() || std::ranges::find(names, text) != names.end()) return text;
            // The digits are kept as a text, so "6" stays "6" and whoever reads the setting has to
            // parse it again.
            if (numbered && Engine::ParseInt(text)) return text;
            return std::nullopt;
        }
        case Kind::Texts:
            // An empty array passes and gives an empty list.
            if (value.is_array() && std::ranges::all_of(value, &Json::is_string)) {
                return value.get<std::vector<std::string>>();
            }
            return std::nullopt;
    }
    // Each case above returns, so only a kind outside the enumeration gets here.
    return std::nullopt;
}

std::string Rule::Allowed() const {
    switch (kind) {
        case Kind::Truth: return "true or false";
        case Kind::Whole: return fmt::format("a whole number from {} to {}", least, most);
        case Kind::Number: return fmt::format("a number from {} to {}", least, most);
        case Kind::Text: {
            if (names.empty()) return "a text";
            std::vector<std::string> quoted;
            quoted.reserve(names.size());
            for (const std::string& name : names) quoted.push_back(Quoted(name));
            // For the names Ready and Failing this gives: one of "Ready", "Failing".
            const std::string list = "one of " + Engine::Join(quoted, ", ");
            return numbered ? list + ", or a whole number as a text, such as \"6\"" : list;
        }
        case Kind::Texts: return "a list of texts";
    }
    return "";
}

// Built once and never changed, so references and pointers into it stay valid. A rule added here
// also needs an entry in the shipped file, which must hold every setting, or loading that file
// fails.
const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        OneOf("app.channel", Channels(), true),
        AnyText("app.version"),
        AnyText("app.byteDanceVideoAdId"),
        AnyText("app.byteDanceIntersAdId"),
        OneOf("app.buildType", {"Base", "Alpha", "Beta", "RC", "Release"}),
        AnyText("app.buildDateTime"),
        ChannelId("app.byteDanceAndroidChannelId"),
        ChannelId("app.douyinQuilloChannelId"),
        Truth("app.byteDanceGeIsOn"),
        AnyText("app.byteDanceGeAccessToken"),
        AnyText("app.byteDanceGeAesKey"),
        Whole("app.byteDanceGeVersion", 0, kLargestWhole),
        AnyText("ntp.url"),
        AnyText("panel.accessCode"),
        AnyText("links.discord"),
        AnyText("links.reddit"),
        AnyText("links.privacyPolicy"),
        AnyText("content.host"),
        AnyText("testers.host"),
        AnyText("testers.consolePassword"),
        OneOf("dovik.video", {"Ready", "Unavailable", "Failing"}),
        Number("dovik.videoSeconds", 0, kLongestVideoNotice),
        ChannelId("hobbChannels.ByteDanceChannelID"),
        ChannelId("hobbChannels.DouyinQuilloChannelID"),
        ChannelId("hobbChannels.WechatChannelID"),
        ChannelId("hobbChannels.WechatQuilloChannelID"),
        ChannelId("hobbChannels.WechatZibroChannelID"),
        ChannelId("hobbChannels.OppoChannelID"),
        ChannelId("hobbChannels.OppoZibroChannelID"),
        ChannelId("hobbChannels.OppoQuilloChannelID"),
        ChannelId("hobbChannels.VivoChannelID"),
        ChannelId("hobbChannels.VivoZibroChannelID"),
        ChannelId("hobbChannels.VivoQuilloChannelID"),
        AnyText("sdk.infoUrl"),
        {.name = "sdk.timeSites", .kind = Kind::Texts},
        AnyText("sdk.areaUrl"),
        AnyText("sdk.timeServer"),
    };
    return rules;
}

// Returns the first match, so a name may stand in the table only once.
const Rule* FindRule(std::string_view name) {
    const auto found = std::ranges::find(Rules(), name, &Rule::name);
    return found == Rules().end() ? nullptr : &*found;
}

}  // namespace Quarn::Settings
