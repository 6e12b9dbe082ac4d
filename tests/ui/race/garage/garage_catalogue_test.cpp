/*
 * Lays out every part that has a garage template on as few shared 10 by 7 grids as first-fit
 * packing gives, opens each grid in the garage and checks what appears there. Catalogue() groups
 * the parts by the family read from their ids, then fills Sheet objects, which track taken cells
 * and build the Construction that OpenGarage takes. The test compares the ids on each opened grid
 * with those asked for, and the union over all grids with the parts manager's own list.
 */
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "data/catalogue/rover_parts_manager.h"
#include "rover/garage/garage_template.h"
#include "rover/garage/rover_model_element.h"
#include "ui/race/garage/garage_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using Data::DataItem::RoverModelElement;

constexpr int kColumns = 10;
constexpr int kRows = 7;
const std::string kCockpit = "part_terra_cockpit_basic";

/// One grid of the garage, filled from the top left, cell by cell.
class Sheet {
public:
    /// Takes the first free place from the top left that the part fits in whole.
    bool Place(const std::string& name, const std::string& id, RoverModelElement::Size size) {
        // The bounds keep the whole part inside: a part 3 cells wide tries columns 0 to 7. A part
        // wider or taller than the grid never enters the loops, so the result is false and nothing
        // is marked.
        for (int row = 0; row + size.y <= kRows; ++row) {
            for (int column = 0; column + size.x <= kColumns; ++column) {
                if (!IsFree(column, row, size)) continue;
                for (int y = row; y < row + size.y; ++y) {
                    for (int x = column; x < column + size.x; ++x) _taken[y][x] = true;
                }
                // Cells count from the top left, but a part is placed by its centre, with the
                // origin mid-grid and y upwards. A 2 by 2 part at column 0, row 0 lands at (-5 + 0
                // + 1, 3.5 - 0 - 1) = (-4, 2.5).
                rover.push_back(
                    {name, id, {-kColumns / 2.0f + column + size.x / 2.0f, kRows / 2.0f - row - size.y / 2.0f}});
                return true;
            }
        }
        return false;
    }

    Construction rover;

private:
    // Does no bounds check of its own: the loops in Place must keep the part within the grid, or
    // this reads past the array.
    bool IsFree(int column, int row, RoverModelElement::Size size) const {
        for (int y = row; y < row + size.y; ++y) {
            for (int x = column; x < column + size.x; ++x) {
                if (_taken[y][x]) return false;
            }
        }
        return true;
    }

    std::array<std::array<bool, kColumns>, kRows> _taken{};
};

// Only for ids known to the manager that have a garage template: at() throws on an unknown id, and
// the template is dereferenced unchecked.
RoverModelElement::Size SizeOf(const std::string& id) {
    return PartTemplates::Garage(*Data::RoverPartsManager::Instance().AllRoverParts().at(id))->SizeInGridCells();
}

/// The set a part belongs to, by its name: a planet's, an event's, or the cargo.
std::string FamilyOf(const std::string& id) {
    if (id.starts_with("pp_")) return "cargo";
    // In "part_terra_cockpit_basic" the first underscore is at 4, so start is 5, the next one is
    // at 10, and the result is "terra".
    const std::size_t start = id.find('_') + 1;
    return id.substr(start, id.find('_', start) - start);
}

/// The whole catalogue laid out on grids, one set after another. A grid holds one cockpit, so each set that has a
/// cockpit of its own gets a grid headed by it; the others share grids headed by the plain one.
std::vector<Construction> Catalogue() {
    std::map<std::string, std::string> cockpits;
    std::vector<std::string> families{FamilyOf(kCockpit)};
    std::map<std::string, std::multimap<int, std::string>> parts;
    for (const auto& [id, record] : Data::RoverPartsManager::Instance().AllRoverParts()) {
        if (!PartTemplates::Garage(*record)) continue;
        const std::string family = FamilyOf(id);
        if (std::ranges::find(families, family) == families.end()) families.push_back(family);
        if (Data::RoverPartsManager::IsCockpit(*record) && !cockpits.contains(family)) {
            cockpits[family] = id;
        } else {
            // Keyed by category, so parts of one category are placed one after another.
            parts[family].emplace(static_cast<int>(record->PartCategory()), id);
        }
    }

    std::vector<Sheet> sheets;
    // An index, not a reference, since adding a sheet may move the others in memory.
    std::optional<std::size_t> shared;
    const auto open = [&](const std::string& cockpit) {
        sheets.emplace_back().Place("cockpit", cockpit, SizeOf(cockpit));
        return sheets.size() - 1;
    };
    for (const std::string& family : families) {
        const bool own = cockpits.contains(family) && cockpits[family] != kCockpit;
        // The shared grid is opened only when a family first needs it; later families carry on
        // filling it.
        std::size_t sheet = own ? open(cockpits[family]) : shared ? *shared : *(shared = open(kCockpit));
        for (const auto& [category, id] : parts[family]) {
            if (sheets[sheet].Place(id, id, SizeOf(id))) continue;
            sheet = open(kCockpit);
            // A family with its own cockpit also overflows onto a grid with the plain one, but
            // leaves the shared index alone, so the next families return to the grid they were
            // filling.
            if (!own) shared = sheet;
            EXPECT_TRUE(sheets[sheet].Place(id, id, SizeOf(id))) << id << " is larger than the grid";
        }
    }

    std::vector<Construction> rovers;
    rovers.reserve(sheets.size());
    for (Sheet& sheet : sheets) rovers.push_back(std::move(sheet.rover));
    return rovers;
}

using GarageCatalogueTest = GarageTest;

TEST_F(GarageCatalogueTest, ShowsEveryPartOnTheGridOverThePlanet) {
    std::set<std::string> shown;
    std::set<std::string> catalogue;
    for (const auto& [id, record] : Data::RoverPartsManager::Instance().AllRoverParts()) {
        // The same template filter as in Catalogue(), or the final comparison could not match.
        if (PartTemplates::Garage(*record)) catalogue.insert(id);
    }
    const std::vector<Construction> sheets = Catalogue();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        SCOPED_TRACE(i);
        OpenGarage(sheets[i]);
        std::set<std::string> placed;
        for (const RoverModelElement* part : Constructor().PartsOnGrid()) {
            EXPECT_TRUE(RoverConstructor::ContainsBounds(Constructor().WorldGridBounds(), part->PartPolygon().Bounds()))
                << part->ID();
            EXPECT_FALSE(part->IsCrossing()) << part->ID();
            placed.insert(part->ID());
        }
        std::set<std::string> asked;
        for (const Placed& part : sheets[i]) asked.insert(part.id);
        // Sets of ids, so this finds a missing or foreign part but not a second copy of one.
        EXPECT_EQ(placed, asked);
        shown.insert(placed.begin(), placed.end());
        Screenshot("garage_every_part_" + std::to_string(i + 1));
    }
    // Finds a part that Catalogue() itself dropped, which the check of each grid cannot, as it
    // only knows what was asked for. The plain cockpit may head several grids and still counts
    // once.
    EXPECT_EQ(shown, catalogue);
}

}  // namespace
}  // namespace Testing
