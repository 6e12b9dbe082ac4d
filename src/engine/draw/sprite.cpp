/*
 * Loads sprites by name from the text index of their top folder and hands them out as shared
 * handles. Find, Exists and Prefetch all go through one SpriteCatalogue for the run, which reads a
 * folder's index when something in it is first asked for. Each sprite line is checked against the
 * page line before it and turned into a Description with its place on that page. Sprites can also
 * be built straight from a texture, without the catalogue.
 */
#include "engine/draw/sprite.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/log.h"
#include "engine/draw/display.h"
#include "engine/runtime.h"
#include "engine/storage/content.h"

namespace Engine {
namespace {

/// The sprites of the baked art. The index of a top folder, which tools/bake writes, is read on first use.
class SpriteCatalogue {
public:
    Sprite Find(std::string_view name) {
        auto found = _sprites.find(name);
        if (found != _sprites.end()) return found->second;

        // For "ui/icons/coin" this reads "ui"; a name without a slash is itself taken as the
        // folder. A folder that was read before costs nothing more, so a missing name ends in a
        // second failed lookup.
        Read(name.substr(0, name.find('/')));
        found = _sprites.find(name);
        return found != _sprites.end() ? found->second : Sprite();
    }

    const std::vector<Texture>& PagesOf(std::string_view folder) {
        Read(folder);
        // A folder without pages gets an empty list here, so the reference is valid either way.
        // Map nodes do not move, so later folders leave it valid too.
        return _pages[std::string(folder)];
    }

private:
    void Read(std::string_view folder) {
        // The folder is marked before its index is read, so it is read at most once, whether or
        // not it yields sprites.
        if (_readFolders.emplace(folder).second) ReadIndex(std::string(folder));
    }

    /// A folder without an index has no sprites, as a name that the code got wrong has none; but an index that is
    /// there and cut short or garbled is damage to the installation.
    void ReadIndex(const std::string& top) {
        const std::filesystem::path folder = Runtime::Current().Options().bakedFolder / top;
        std::ifstream index(folder / "index.txt");
        Content::Reading(folder / "index.txt", [&] {
            // Holds for all sprite lines up to the next page line, so the order of lines in the
            // index matters.
            Texture page;
            for (std::string line; std::getline(index, line);) {
                std::istringstream fields(line);
                std::string kind;
                std::string name;
                // Blank lines are skipped.
                if (!(fields >> kind)) continue;
                fields >> std::quoted(name);
                if (kind == "page") {
                    page = ReadPage(fields, folder / name);
                    _pages[top].push_back(page);
                } else if (kind == "sprite") {
                    // The key is the name as written, so sprite lines carry the full path that
                    // Find is given, while page names are relative to the folder.
                    _sprites[name] = ReadSprite(fields, name, page);
                } else {
                    throw std::runtime_error("a line of no known kind: " + line);
                }
                // Checked once for both kinds, since the readers leave a missing or malformed
                // field as a failed stream.
                if (fields.fail()) throw std::runtime_error("a line cut short: " + line);
            }
        });
    }

    static Texture ReadPage(std::istream& line, const std::filesystem::path& file) {
        Pixels size;
        int repeatingAxes = 0;
        line >> size.x >> size.y >> repeatingAxes;
        // The count of repeating axes is the enum's own value, so 1 becomes RepeatX.
        return Texture::FromFile(file, size, static_cast<Texture::Wrap>(repeatingAxes));
    }

    /// Whether the sprite's rectangle lies on its page, with its borders inside it: anything else would draw
    /// whatever lies beyond, or divide by nothing where no page came before.
    static bool Fits(Vec2 corner, const Sprite::Description& sprite, const Texture& page) {
        const Vec2 pageSize(page.Size());
        const Vec2 end = corner + sprite.size;
        const float across = sprite.border.left + sprite.border.right;
        const float upward = sprite.border.bottom + sprite.border.top;
        const auto isFinite = [](float value) { return std::isfinite(value); };
        // For the pivot this is the only test: it may lie outside the sprite, but must be finite.
        // Borders must also leave room for each other: 10 left and 10 right do not fit a width of
        // 16.
        return std::ranges::all_of(std::initializer_list<float>{corner.x, corner.y, end.x, end.y, across, upward,
                                                                sprite.pivot.x, sprite.pivot.y, sprite.pixelsPerUnit},
                                   isFinite) &&
               corner.x >= 0 && corner.y >= 0 && sprite.size.x > 0 && sprite.size.y > 0 && end.x <= pageSize.x &&
               end.y <= pageSize.y &&
               std::min({sprite.border.left, sprite.border.right, sprite.border.bottom, sprite.border.top}) >= 0 &&
               across <= sprite.size.x && upward <= sprite.size.y && sprite.pixelsPerUnit > 0;
    }

    static Sprite ReadSprite(std::istream& line, const std::string& name, const Texture& page) {
        Sprite::Description sprite{.name = name, .page = page};
        Vec2 corner;
        line >> corner.x >> corner.y >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y;
        line >> sprite.border.left >> sprite.border.bottom >> sprite.border.right >> sprite.border.top;
        // The flag must be 0 or 1; any other number fails the stream, and the line counts as cut
        // short.
        line >> sprite.pixelsPerUnit >> sprite.opaque;
        // A failed stream skips this test, so that ReadIndex reports the line as cut short
        // instead.
        if (line && !Fits(corner, sprite, page)) throw std::runtime_error("a sprite outside its page: " + name);
        // A 32 by 32 sprite at (64, 0) on a 128 by 64 page gets a uv from (0.5, 0) to (0.75, 0.5).
        sprite.uv = {corner / Vec2(page.Size()), (corner + sprite.size) / Vec2(page.Size())};
        return Sprite(std::move(sprite));
    }

    std::map<std::string, Sprite, std::less<>> _sprites;
    std::map<std::string, std::vector<Texture>, std::less<>> _pages;
    std::set<std::string, std::less<>> _readFolders;
};

}  // namespace

// Copies share one description and equality compares the pointer, so two sprites built separately
// from one texture are not equal.
Sprite::Sprite(Description description) : _description(std::make_shared<Description>(std::move(description))) {}

Sprite::Sprite(const Texture& texture, float pixelsPerUnit)
    : Sprite(Description{.page = texture, .size = Vec2(texture.Size()), .pixelsPerUnit = pixelsPerUnit}) {}

Sprite Sprite::Find(std::string_view name) {
    if (name.empty()) return {};
    Sprite sprite = PerRun<SpriteCatalogue>().Find(name);
    if (!sprite) Log::Error("Missing sprite \"" + std::string(name) + "\"");
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    return static_cast<bool>(PerRun<SpriteCatalogue>().Find(name));
}

void Sprite::Prefetch(std::string_view folder) {
    // Without a window nothing would draw them, and the pixels would wait in memory.
    if (!Display::IsOpen()) return;
    for (const Texture& page : PerRun<SpriteCatalogue>().PagesOf(folder)) page.Prefetch();
}

Rect Sprite::Bounds() const {
    const Vec2 size = Size() / PixelsPerUnit();
    // With 128 by 256 pixels, 128 to a unit and the pivot at (0.5, 0), the box runs from (-0.5, 0)
    // to (0.5, 2).
    return {-Pivot() * size, (1.0f - Pivot()) * size};
}

// Stands in for the description of an empty sprite, so the getters need no null check and Bounds
// divides a zero size by a nonzero scale.
const Sprite::Description& Sprite::Nothing() {
    static const Description nothing{.opaque = true};
    return nothing;
}

}  // namespace Engine
