// bake_atlas OUTPUT_FOLDER INPUT_FOLDER...
//
// Packs every SVG and PNG under the input folders into atlas.png, and lists them by file name in
// index.json. An SVG's width and height are its size in screen units; `data-border="left bottom
// right top"` on its root makes it nine-sliced. A name may end in "@2x" to be drawn twice as fine.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/render/picture.h"

namespace {

namespace fs = std::filesystem;
using engine::Picture;
using engine::Vec2i;

// The atlas is always this wide, and its height may not exceed it.
constexpr int MaxSide = 4096;
/// Each sprite's edge is repeated this far out, so that filtering never reaches a neighbour.
constexpr int Margin = 4;

// One sprite on its way into the atlas. `ReadEntry` fills all but `place`, which `Pack` sets to
// the picture's top left corner, inside the margin.
struct Entry {
    std::string name;
    Picture picture;
    int density = 1;
    std::array<float, 4> border{};
    Vec2i place{0};
};

// Finds the first match anywhere in the text. The leading space keeps a search for "border" from
// matching "data-border"; the 3 added below stands for that space, the equals sign and the opening
// quote.
std::optional<std::string> Attribute(const std::string& svg, const std::string& name) {
    const size_t start = svg.find(' ' + name + "=\"");
    if (start == std::string::npos) return std::nullopt;
    const size_t value = start + name.size() + 3;
    return svg.substr(value, svg.find('"', value) - value);
}

/// The rasteriser skips what it does not know, which would ship a wrong picture without a word.
void CheckSvg(const std::string& svg) {
    if (svg.find("</svg>") == std::string::npos) throw std::runtime_error("</svg> is missing");
    // Compares beginnings of names, so "<text" also refuses <textPath>.
    for (const char* element : {"filter", "clipPath", "mask", "text", "use", "image", "pattern"}) {
        if (svg.find(std::string("<") + element) != std::string::npos) {
            throw std::runtime_error(fmt::format("<{}> cannot be drawn", element));
        }
    }
    // Each pass moves `at` past "url(#" and takes the id up to the bracket: "url(#a)" needs an
    // id="a" somewhere in the text, before or after its use.
    for (size_t at = 0; (at = svg.find("url(#", at)) != std::string::npos;) {
        at += 5;
        const std::string id = svg.substr(at, svg.find(')', at) - at);
        if (svg.find("id=\"" + id + '"') == std::string::npos) {
            throw std::runtime_error(fmt::format("the gradient \"{}\" is not defined", id));
        }
    }
}

void ReadSvg(const fs::path& file, Entry& entry) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const std::string svg = text.str();
    // A file that gives no text stops here too, since its closing tag is missing.
    CheckSvg(svg);
    entry.picture = engine::RasterizeSvg(svg);
    // The first drawing, at the SVG's own size, tells the height from which the finer one follows:
    // 40 pixels at density 2 are drawn again from the shapes at 80, which keeps the edges sharp.
    if (entry.density > 1) {
        entry.picture = engine::RasterizeSvg(svg, entry.picture.size.y * entry.density);
    }
    // The numbers are kept as written and are not multiplied by the density.
    if (const auto border = Attribute(svg, "data-border")) {
        std::istringstream numbers(*border);
        for (float& edge : entry.border) {
            if (!(numbers >> edge)) throw std::runtime_error("data-border needs four numbers");
        }
    }
}

// The handler around the whole body puts the file's path before whatever message a step below
// throws.
Entry ReadEntry(const fs::path& file) try {
    Entry entry{.name = file.stem()};
    // "coin@2x" becomes "coin" with density 2, so it clashes with a plain "coin" in `ReadEntries`.
    // A PNG gets the density as well, but its pixels stay as they are.
    if (entry.name.ends_with("@2x")) {
        entry.name.resize(entry.name.size() - 3);
        entry.density = 2;
    }
    if (file.extension() == ".png") {
        entry.picture = engine::ReadPng(file);
    } else {
        ReadSvg(file, entry);
    }
    if (std::ranges::none_of(entry.picture.pixels, [](auto pixel) { return pixel[3] > 0; })) {
        throw std::runtime_error("it shows nothing");
    }
    // At most 2048 pixels, which is 514 of the 1024 cells once `Pack` has added margins, so a
    // place across the skyline can always be found.
    if (entry.picture.size.x > MaxSide / 2) throw std::runtime_error("it is too wide");
    return entry;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

std::vector<Entry> ReadEntries(std::span<char*> folders) {
    // Sorted by name, so the order in which folders list their files does not change the atlas.
    std::map<std::string, Entry> byName;
    // A plain white sprite that needs no file. It goes in first, so a file named "white" is
    // refused as a duplicate.
    byName["white"] = {"white", Picture({4, 4})};
    std::ranges::fill(byName["white"].picture.pixels, Picture::Pixel{255, 255, 255, 255});
    for (const char* folder : folders) {
        for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
            if (file.extension() != ".svg" && file.extension() != ".png") continue;
            Entry entry = ReadEntry(file);
            // Copied because the entry is moved from on the next line, while the message still
            // needs the name.
            const std::string name = entry.name;
            if (!byName.emplace(name, std::move(entry)).second) {
                throw std::runtime_error(
                    fmt::format("{}: there is a sprite \"{}\" already", file.string(), name));
            }
        }
    }
    std::vector<Entry> entries;
    for (auto& [name, entry] : byName) entries.push_back(std::move(entry));
    return entries;
}

/// Tallest first, each where the skyline is lowest. Returns the height that is used.
int Pack(std::vector<Entry>& entries) {
    // Stable, so that sprites of equal height stay in name order and the same input gives the same
    // layout.
    std::ranges::stable_sort(entries, std::greater{}, [](auto& e) { return e.picture.size.y; });
    // In cells of `Margin` pixels, so that the smaller mip levels keep the sprites apart too.
    std::vector<int> skyline(MaxSide / Margin);
    for (Entry& entry : entries) {
        // Rounds up to whole cells and adds one on either side for the margin: a width of 10 takes
        // 3 + 2 = 5 cells.
        const Vec2i cells = (entry.picture.size + Margin - 1) / Margin + 2;
        Vec2i best{0, INT32_MAX};
        // A sprite rests on the highest cell beneath its width. The comparison is strict, so the
        // leftmost of equally low places wins.
        for (size_t x = 0; x + cells.x <= skyline.size(); ++x) {
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + cells.x);
            if (y < best.y) best = {x, y};
        }
        // The whole width rises to the sprite's top; gaps left beneath it are not used again.
        std::fill_n(skyline.begin() + best.x, cells.x, best.y + cells.y);
        // Steps over the margin cell: a sprite in the first corner is placed at (4, 4).
        entry.place = (best + 1) * Margin;
    }
    const int height = std::ranges::max(skyline) * Margin;
    if (height > MaxSide) throw std::runtime_error("The sprites no longer fit into one atlas");
    return height;
}

void Paste(const Entry& entry, Picture& atlas) {
    const Vec2i size = entry.picture.size;
    // Runs past the picture on all sides, and the clamping repeats its edge there: x from -4 to -1
    // reads column 0. `Pack` has reserved this room, so nothing is written outside the atlas or
    // over another sprite.
    for (int y = -Margin; y < size.y + Margin; ++y) {
        for (int x = -Margin; x < size.x + Margin; ++x) {
            atlas.At(entry.place.x + x, entry.place.y + y) =
                entry.picture.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
        }
    }
}

void Bake(const fs::path& output, std::span<char*> inputs) {
    std::vector<Entry> entries = ReadEntries(inputs);
    // Packing must come first: it gives the atlas its height and the entries their places.
    Picture atlas({MaxSide, Pack(entries)});
    nlohmann::json index{{"width", atlas.size.x}, {"height", atlas.size.y}};
    for (const Entry& e : entries) {
        Paste(e, atlas);
        // Readers of the index depend on this order: place, size, density, then the border as
        // left, bottom, right, top.
        index["sprites"][e.name] = {e.place.x,        e.place.y,   e.picture.size.x,
                                    e.picture.size.y, e.density,   e.border[0],
                                    e.border[1],      e.border[2], e.border[3]};
    }
    fs::create_directories(output);
    engine::WritePng(atlas, output / "atlas.png");
    // `std::endl` flushes, so a failed write shows in the stream's state while it is still being
    // tested.
    if (!(std::ofstream(output / "index.json") << index << std::endl)) {
        throw std::runtime_error("Cannot write " + (output / "index.json").string());
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("Usage: bake_atlas OUTPUT_FOLDER INPUT_FOLDER...");
    Bake(argv[1], {argv + 2, argv + argc});
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
