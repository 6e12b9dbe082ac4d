/*
 * Splits the enumerator list that the macros turn into text, numbering the entries as the compiler
 * does.
 */
#include "engine/base/enum_names.h"

#include "engine/base/strings.h"

namespace Engine::Detail {

std::vector<Enumerator> ParseEnumerators(std::string_view list) {
    std::vector<Enumerator> all;
    int next = 0;
    for (const std::string& entry : Split(list, ',')) {
        const std::vector<std::string> sides = Split(entry, '=');
        // A trailing comma leaves an empty entry.
        if (Trim(sides[0]).empty()) continue;
        // After "Xmas = 998" the next name gets 999.
        if (sides.size() > 1) next = ParseInt(sides[1]).value();
        all.push_back({std::string(Trim(sides[0])), next++});
    }
    return all;
}

}  // namespace Engine::Detail
