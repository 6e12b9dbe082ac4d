/*
 * Plain records that carry cloud archive answers to their callbacks: the list of keys with
 * versions, and one entry with its content.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Lumo {

struct ArchiveKeyInfo {
    // Pairs each member with its outside name. A deduced self lets one list serve both const and
    // changeable records.
    static void Fields(auto& self, auto visit) {
        visit("key", self.key);
        visit("version", self.version);
    }

    std::string key;
    std::int64_t version = 0;
};

struct CloudArchiveGetKeysResult {
    std::vector<ArchiveKeyInfo> KeyVersion;
};

/// One entry of the cloud archive.
struct CloudArchiveGetDateResult {
    // These names start with capitals, unlike those of ArchiveKeyInfo; renaming one would break
    // the match with entries already saved.
    static void Fields(auto& self, auto visit) {
        visit("Key", self.Key);
        visit("Version", self.Version);
        visit("Content", self.Content);
    }

    std::string Key;
    std::int64_t Version = 0;
    std::string Content;
};

}  // namespace Lumo
