#include "world/layout/terrain_path.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/base/format.h"
#include "world/layout/planet_look.h"

using namespace Engine;

namespace Quarn::Track {
namespace {

/// Metres between two points of the smooth line, which is well under a wheel's radius.
constexpr float kStep = 0.4f;
constexpr float kShortestSpan = 0.1f;
constexpr float kFarthest = 10000;

struct Knot {
    Vec2 position;
    bool isCorner = false;
    const Surface* surface = nullptr;
};

/// A step that starts with a letter names a surface, unless its first word is a number, as in "nan 1.5" or "inf 0":
/// that is a point, if not one that a track can hold.
bool IsName(std::string_view step) {
    if (step.empty() || std::isalpha(static_cast<unsigned char>(step.front())) == 0) return false;
    const std::string_view word = step.substr(0, std::min(step.find_first_of(" \t\r\n!"), step.size()));
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc::invalid_argument || end != word.data() + word.size();
}

void ReadStep(std::string step, const JsonReader& row, const PlanetLook& planet, const Surface*& surface,
              std::vector<Knot>& knots) {
    while (!step.empty() && std::isspace(static_cast<unsigned char>(step.back())) != 0) step.pop_back();
    if (IsName(step)) {
        surface = &planet.SurfaceNamed(step, row);
        // A surface starts at the point before its name.
        if (!knots.empty()) knots.back().surface = surface;
        return;
    }
    std::istringstream words(step);
    words.imbue(std::locale::classic());
    Vec2 position;
    const bool isPoint = !(words >> position.x >> position.y).fail();
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (!isPoint || (!rest.empty() && rest != "!")) row.Fail("\"" + step + "\" is not a point");
    if (!(glm::length(position) < kFarthest)) {
        row.Fail(Format("\"{0}\" lies farther than {1} m from the start", step, kFarthest));
    }
    if (!knots.empty() && glm::distance(knots.back().position, position) < kShortestSpan) {
        row.Fail("\"" + step + "\" repeats the point before it");
    }
    knots.push_back({position, !rest.empty(), surface});
}

/// For each axis: still where the path turns back, and otherwise a mean that favours the slower side.
Vec2 SmoothDirection(Vec2 in, Vec2 out) {
    const auto blend = [](float a, float b) { return a * b > 0 ? 2 * a * b / (a + b) : 0; };
    return {blend(in.x, out.x), blend(in.y, out.y)};
}

}  // namespace

std::vector<TerrainPoint> ReadPath(const JsonReader& path, const Surface& firstSurface, const PlanetLook& planet,
                                   bool closed) {
    std::vector<Knot> knots;
    const Surface* surface = &firstSurface;
    for (const JsonReader& row : path.IsString() ? std::vector{path} : path.Required().Items()) {
        std::istringstream steps(row.String());
        for (std::string step; std::getline(steps >> std::ws, step, ',');) ReadStep(step, row, planet, surface, knots);
    }
    if (knots.size() < (closed ? 3 : 2)) path.Fail("too few points");
    if (closed && glm::distance(knots.front().position, knots.back().position) < kShortestSpan) {
        path.Fail("an island closes by itself, so leave out its last point");
    }

    const std::size_t count = knots.size();
    const std::size_t spans = closed ? count : count - 1;
    const auto chordOf = [&](std::size_t span) { return knots[(span + 1) % count].position - knots[span].position; };
    const auto directionAt = [&](std::size_t knot, std::size_t span) {
        const bool isEnd = !closed && (knot == 0 || knot == spans);
        if (isEnd || knots[knot].isCorner) return Normalized(chordOf(span));
        return SmoothDirection(Normalized(chordOf((knot + count - 1) % count)), Normalized(chordOf(knot)));
    };

    std::vector<TerrainPoint> points;
    for (std::size_t span = 0; span < spans; ++span) {
        const Vec2 chord = chordOf(span);
        const float length = glm::length(chord);
        const Vec2 leaving = directionAt(span, span) * length;
        const Vec2 arriving = directionAt((span + 1) % count, span) * length;
        const int steps = std::max(1, RoundToInt(length / kStep));
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec2 along = chord * (t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
            points.push_back({knots[span].position + along, knots[span].surface});
        }
    }
    // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): there are at least two knots, as checked above.
    points.push_back({knots[spans % count].position, surface});
    return points;
}

}  // namespace Quarn::Track
