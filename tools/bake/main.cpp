// Bakes one top folder of the art into atlas pages and an index.txt, which engine/draw/sprite.cpp reads. Its lines are
//
//     page "FILE" WIDTH HEIGHT REPEATING_AXES
//     sprite "NAME" X Y WIDTH HEIGHT PIVOT_X PIVOT_Y LEFT BOTTOM RIGHT TOP PIXELS_PER_UNIT OPAQUE
//
// where a sprite lies on the page above it, X and Y pixels from the lower left corner.

#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>

#include "atlas.h"

namespace {

namespace fs = std::filesystem;
using namespace Bake;

std::vector<Drawing> LoadDrawings(const fs::path& folder) {
    // In order of name, so that the same art always bakes to the same bytes.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    std::vector<Drawing> drawings;
    drawings.reserve(files.size());
    for (const fs::path& file : files) {
        drawings.push_back(Drawing::Load(file, file.lexically_relative(folder.parent_path()).replace_extension()));
    }
    return drawings;
}

void WriteEntry(std::ostream& index, const Page::Entry& entry) {
    const Drawing& drawing = *entry.drawing;
    index << "sprite " << std::quoted(drawing.name);
    for (const int pixels : {entry.corner.x, entry.corner.y, drawing.picture.size.x, drawing.picture.size.y}) {
        index << ' ' << pixels;
    }
    for (const float number : {drawing.pivot.x, drawing.pivot.y, drawing.border[0], drawing.border[1],
                               drawing.border[2], drawing.border[3], drawing.pixelsPerUnit}) {
        index << ' ' << number;
    }
    index << ' ' << drawing.IsOpaque() << '\n';
}

void BakeFolder(const fs::path& art, const fs::path& baked) {
    const std::vector<Drawing> drawings = LoadDrawings(art);
    fs::create_directories(baked);
    for (const auto& old : fs::directory_iterator(baked)) {
        if (old.path().extension() == ".png") fs::remove(old);
    }

    std::ofstream index;
    index.exceptions(std::ios::failbit | std::ios::badbit);
    index.open(baked / "index.txt");
    int number = 0;
    for (const Page& page : Pack(drawings)) {
        const std::string file = "page_" + std::to_string(number++) + ".png";
        page.Compose().SavePng(baked / file);
        index << "page " << std::quoted(file) << ' ' << page.size.x << ' ' << page.size.y << ' ' << page.repeatingAxes
              << '\n';
        for (const Page::Entry& entry : page.entries) WriteEntry(index, entry);
    }
    index.close();
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: bake ART_FOLDER BAKED_FOLDER");
    BakeFolder(argv[1], argv[2]);
} catch (const std::exception& error) {
    std::cerr << "bake: " << error.what() << '\n';
    return 1;
}
