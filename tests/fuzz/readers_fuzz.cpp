// Feeds the readers of everything that comes from outside the program's code, or from a save that a damaged disk or a
// hand-edited file could change: the profile, the economy's saves, the ghost, reward texts, the gift list, track files,
// rich text, the settings, both the shipped file and a player's overrides, and the other shipped documents of any
// shape, which may only stop the game. The first byte of an input picks the reader, and the rest is its text. A reader
// may refuse a text with the errors that it promises, or fall back; anything else stops the run with the input that
// caused it.
//
//     build/fuzz/bin/readers_fuzz tests/fuzz/corpus -max_total_time=60

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/packing/zip_base64_utils.h"
#include "core/settings.h"
#include "core/texts/text_presets.h"
#include "data/config/paths.h"
#include "data/config/sub_game_config.h"
#include "data/documents/shipped_documents.h"
#include "data/profile/profile_json.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/rewards/composite_resource.h"
#include "data/service/local_service.h"
#include "data/tables/all_tables.h"
#include "data/tables/table_helper.h"
#include "economy/advert_offers/ad_sale_save_data.h"
#include "economy/agendas/agenda_save_data.h"
#include "economy/gift_codes/gift_list.h"
#include "economy/sales/daily_sales_save_data.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/object.h"
#include "engine/storage/content.h"
#include "engine/storage/preferences.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "ui/text/inline_sprites.h"
#include "world/ghost/replay_file.h"
#include "world/layout/track_builder.h"
#include "world/wiring.h"

namespace {

using namespace Quarn;

/// A fault that the sanitizers cannot see: a reader broke its word.
[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "Fault: %s\n", what.c_str());
    std::abort();
}

/// Runs `read`, which may throw only `Allowed`.
template <class Allowed, class Read>
void Refusing(Read&& read) {
    try {
        read();
    } catch (const Allowed&) {
    } catch (const std::exception& error) {
        Fault(std::string("an error that the reader does not promise: ") + error.what());
    }
}

/// Runs `read`, which may not throw at all.
template <class Read>
void Never(Read&& read) {
    try {
        read();
    } catch (const std::exception& error) {
        Fault(std::string("a reader that falls back threw: ") + error.what());
    }
}

void ReadProfile(std::string_view text) {
    Refusing<Engine::DocumentError>([&] {
        const Backend::Profile profile = Backend::ProfileJson::Read(text, "profile");
        // What was read must be stored again in a form that reads back to the same.
        const std::string written = Backend::ProfileJson::Write(profile);
        try {
            if (Backend::ProfileJson::Write(Backend::ProfileJson::Read(written, "again")) != written) {
                Fault("the profile changed when it was read back");
            }
        } catch (const Engine::DocumentError& error) {
            Fault(std::string("a written profile could not be read back: ") + error.what());
        }
    });
}

/// The profile as a start finds it in the store: whatever the text, the start goes on, with a progress that can race.
void LoadStoredProfile(std::string_view text) {
    Never([&] {
        // What the last run kept aside would pile up.
        Engine::Preferences::DeleteAll();
        Engine::Preferences::SetString(Backend::LocalService::KEY_SERVICE_PROFILE, text);
        Backend::LocalService::Load();
        Data::CoreData::LoadUserProgress();
        const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
        if (!progress.IsMissionUnlocked(progress.ActiveCompanyMissionID().Value())) {
            Fault("a loaded profile selects no mission that can be raced");
        }
    });
}

/// A saved document of the economy reads back from what it writes.
template <class Document>
void ReadSave(std::string_view text, const char* name) {
    Never([&] {
        const auto document = Document::FromJson(text);
        if (document && !Document::FromJson(document->ToJson())) Fault(std::string(name) + " did not read back");
    });
}

void ReadAgenda(std::string_view text) {
    Never([&] {
        const auto agenda = Agenda::AgendaSaveData::FromJson(text);
        if (!agenda) return;
        // What the agenda window asks of a period as soon as it opens.
        (void)agenda->GetStates();
        (void)agenda->GetGiftState();
        (void)agenda->GetCurrentMedals();
        (void)agenda->IsAllClaim();
        (void)agenda->CanClaim();
        if (!Agenda::AgendaSaveData::FromJson(agenda->ToJson())) Fault("the agenda did not read back");
    });
}

void ReadGhost(std::string_view packed) {
    Refusing<std::runtime_error>([&] {
        const ReplaySystem::ReplayStream stream = ReplaySystem::ReplayFile::Decode(packed);
        try {
            ReplaySystem::ReplayFile::Decode(ReplaySystem::ReplayFile::Encode(stream));
        } catch (const ReplaySystem::ReplayFile::TooLong&) {
        } catch (const std::exception& error) {
            Fault(std::string("a written ghost could not be read back: ") + error.what());
        }
    });
}

void ReadRewardText(std::string_view text) {
    // An unknown id throws `std::out_of_range`, and an amount that is no number `std::invalid_argument`.
    Refusing<std::logic_error>([&] {
        const Data::CompositeResource bundle = Data::CompositeResource::Parse(text, [](const std::string&) {});
        (void)bundle.ToString();
    });
    Refusing<std::logic_error>([&] {
        const Backend::Reward reward = Backend::LocalService::PaseToRewards(text);
        (void)Data::CompositeResource::Parse(reward);
    });
}

void ReadGiftList(std::string_view text) {
    Never([&] { (void)TableListGiftList::Parse(text); });
}

void ReadTrack(std::string_view text) {
    Refusing<Engine::DocumentError>([&] {
        Engine::Object& track = Track::TrackBuilder::Build("fuzz", Engine::JsonReader::Parse(text, "track"));
        track.DestroyNow();
    });
}

void ReadRichText(std::string_view text) {
    Never([&] {
        Engine::TextStyle style;
        style.wrap = true;
        style.minSize = 12;
        (void)Engine::ParseRichText(text, style);
        const Engine::TextLayout layout(text, style, {{0, 0}, {400, 120}});
        (void)layout.Bounds();
    });
}

void ReadSettings(std::string_view text, Settings::Coverage coverage) {
    Refusing<Engine::DocumentError>([&] {
        // What the reader took, the game must take too: no setting may hold a value that its rule refuses.
        for (auto& [name, value] : Settings::Parse(text, "settings", coverage)) {
            try {
                Settings::Override(name, std::move(value));
            } catch (const std::exception& error) {
                Fault(std::string("a setting that was read could not be applied: ") + error.what());
            }
        }
    });
}

/// A shipped file of one kind, picked by the text's first byte, or the shipped settings for any other first byte. A
/// shipped file of the wrong shape may only stop the game, naming the file.
void ReadShippedFile(std::string_view text) {
    const auto refusing = [&](auto read) {
        Refusing<Engine::Log::Fatal>([&] { Engine::Content::Reading("shipped", [&] { read(text.substr(1)); }); });
    };
    switch (text.empty() ? '\0' : text.front()) {
        case 'T':
            return refusing([](std::string_view json) {
                using Corvane::Excel2Json::Export::AllTables;
                // Building tables points the links of every row at them: the other readers follow the shipped ones.
                static const std::string shipped = Engine::Content::ReadText(Paths::tables_json);
                try {
                    AllTables::Build(json)->RequireWhatTheGameReads();
                } catch (...) {
                    AllTables::Build(shipped);
                    throw;
                }
                AllTables::Build(shipped);
            });
        case 'L':
            return refusing(
                [](std::string_view json) { Presets::TextPresets::RequireEveryAskedTag(std::string(json)); });
        case 'G': return refusing([](std::string_view json) { (void)Backend::SubGameConfig::Parse(json); });
        case 'P': return refusing([](std::string_view json) { (void)Backend::ProfileJson::Read(json, "profile"); });
        default: return ReadSettings(text, Settings::Coverage::Every);
    }
}

struct Reader {
    const char* name;
    void (*read)(std::string_view);
};

const std::map<char, Reader>& Readers() {
    static const auto* const readers = new std::map<char, Reader>{
        {'p', {"profile", ReadProfile}},
        {'s', {"stored profile", LoadStoredProfile}},
        {'a', {"advert offers", [](std::string_view text) { ReadSave<AdSaleSaveData>(text, "advert offers"); }}},
        {'g', {"agenda", ReadAgenda}},
        {'d', {"daily sales", [](std::string_view text) { ReadSave<DailySalesSaveData>(text, "daily sales"); }}},
        {'h', {"ghost", ReadGhost}},
        // The ghost's record itself, which the fuzzer could hardly reach through the packing.
        {'j',
         {"ghost record", [](std::string_view text) { ReadGhost(Utils::ZipBase64Utils::ZipAndCodeString(text)); }}},
        {'r', {"reward text", ReadRewardText}},
        {'l', {"gift list", ReadGiftList}},
        {'t', {"track", ReadTrack}},
        {'x', {"rich text", ReadRichText}},
        {'o', {"settings", [](std::string_view text) { ReadSettings(text, Settings::Coverage::Some); }}},
        // T tables, L a language's texts, G the game configuration, P the first profile; else the settings.
        {'c', {"shipped files", ReadShippedFile}},
    };
    return *readers;
}

/// Kept until the process ends, for the count that is printed at its exit.
std::map<char, long>& Runs() {
    static auto* const runs = new std::map<char, long>;
    return *runs;
}

void PrintRuns() {
    for (const auto& [letter, count] : Runs()) {
        std::fprintf(stderr, "%c %-14s %ld runs\n", letter, Readers().at(letter).name, count);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Warnings about refused entries would slow every run; errors still show.
    Engine::Log::SetPrintLevel(Engine::Log::Level::Error);
    static Engine::Runtime runtime({.contentFolder = CONTENT_FOLDER, .bakedFolder = BAKED_FOLDER, .seed = 1});
    Data::ShippedDocuments::LoadAll();
    Corvane::Excel2Json::Export::TableHelper::Build();
    Backend::LocalService::Load();
    Data::CoreData::LoadUserProgress();
    WireWorld();
    UI::UseInlineIcons();
    std::atexit(PrintRuns);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const auto reader = Readers().find(static_cast<char>(data[0]));
    if (reader == Readers().end()) return -1;
    ++Runs()[reader->first];
    reader->second.read({reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}
