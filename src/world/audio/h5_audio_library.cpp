/*
 * Turns the rows of the sound table into web addresses. Library goes through the table once and
 * groups the rows by sound name, and GetClipUrl answers from that index. GetPreLoadUrls reads the
 * table itself and keeps its row order.
 */
#include "world/audio/h5_audio_library.h"

#include "data/config/game_config.h"
#include "data/tables/table_helper.h"
#include "engine/runtime.h"

namespace H5AudioLibrary {

using namespace Corvane::Excel2Json::Export;

namespace {

std::string UrlOf(const TableSound& row) {
    return Quarn::GameConfig::REMOTE_AUDIO_URL() + "/" + row.Folder + "/" + row.Clip;
}

struct Library {
    Library() {
        for (const TableSound& row : TableHelper::AllTables().sound.Data) {
            ClipInfo& info = infos[row.EnumName];
            info.ClipEnum = row.EnumName;
            if (row.Index < 0) {
                info.SingleUrl = UrlOf(row);
                continue;
            }
            const auto index = static_cast<std::size_t>(row.Index);
            // Rows may come in any order: indices 2 and 0 give three slots, of which slot 1 stays
            // empty. Of two rows with the same name and index, the later one wins.
            if (info.MulUrls.size() <= index) info.MulUrls.resize(index + 1);
            info.MulUrls[index] = UrlOf(row);
        }
    }

    std::map<std::string, ClipInfo> infos;
};

}  // namespace

const std::map<std::string, ClipInfo>& Info() {
    return Engine::PerRun<Library>().infos;
}

std::string GetClipUrl(Quarn::Audio::AudioClipsEnum clipsEnum, int index) {
    const auto found = Info().find(Engine::EnumName(clipsEnum));
    if (found == Info().end()) return "";
    const ClipInfo& info = found->second;
    if (index == -1) return info.SingleUrl;
    // A gap in the numbering, an index past the end and one below -1 all give an empty string, as
    // an unknown sound does above.
    return index >= 0 && index < std::ssize(info.MulUrls) ? info.MulUrls[static_cast<std::size_t>(index)] : "";
}

std::vector<std::string> GetPreLoadUrls() {
    std::vector<std::string> urls;
    for (const TableSound& row : TableHelper::AllTables().sound.Data) {
        if (row.Preload) urls.push_back(UrlOf(row));
    }
    return urls;
}

}  // namespace H5AudioLibrary
