/*
 * Checks the models and bakes the listed portraits, one PNG for each sprite name. The lists are
 * read completely into a map, with the models already posed, before the output folder is touched.
 * Each portrait is then framed on its own triangles and photographed.
 */
#include "portraits.h"

#include <map>

#include <fmt/core.h>

#include "engine/storage/resources.h"
#include "engine/storage/text_reader.h"
#include "studio.h"

namespace bake {
namespace {

using namespace engine;
namespace fs = std::filesystem;

struct Portrait {
    Subject subject;
    float pitch;
    int size;
};
using PortraitsByName = std::map<std::string, Portrait>;

Portrait ReadPortrait(TextReader& reader) {
    const std::string path = fmt::format("Models/{}", reader.Word("a model"));
    if (!FindResource(path)) reader.Fail(fmt::format("there is no model \"{}\"", path));
    // Braces evaluate from left to right, so a line reads: name, model, turn, pitch, size.
    const Portrait portrait{Posed(LoadModel(path), {.turn = reader.Number()}), reader.Number(),
                            RoundToInt(reader.Number())};
    // Framing needs at least one triangle to measure.
    if (portrait.subject.triangles.empty()) reader.Fail("the model has no shapes");
    if (portrait.size < 16 || portrait.size > 1024) reader.Fail("a size is 16 to 1024 pixels");
    return portrait;
}

void ReadList(const std::string& path, PortraitsByName& portraits) {
    const std::string text = RequireResourceText(path);
    TextReader reader(text, RequireResource(path).lexically_relative(ResourceRoot()));
    while (reader.NextLine()) {
        const std::string name(reader.Word("a sprite's name"));
        // The name becomes a file name directly in the output folder.
        if (name.find('/') != name.npos) reader.Fail("a sprite's name holds no \"/\"");
        // The map is shared by all lists, so this also finds a name repeated in another list.
        if (portraits.contains(name)) reader.Fail(fmt::format("{} is listed twice", name));
        portraits.emplace(name, ReadPortrait(reader));
    }
}

void RemovePictures(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") fs::remove(entry);
    }
}

}  // namespace

void BakePortraits(const fs::path& folder) {
    // Loaded for the check alone, so that a broken model fails the bake even if no portrait shows
    // it.
    for (const std::string& path : ListResources("Models")) LoadModel(path);
    PortraitsByName portraits;
    for (const std::string& path : ListResources("Portraits")) ReadList(path, portraits);

    fs::create_directories(folder);
    // Clears out portraits that are no longer listed. It comes after all the reading, so a faulty
    // list or model leaves the old pictures in place.
    RemovePictures(folder);
    for (const auto& [name, portrait] : portraits) {
        const Mat4 view = FramingView(portrait.subject.triangles, portrait.pitch);
        WritePng(Photograph(portrait.subject, view, Vec2i{portrait.size}),
                 folder / (name + ".png"));
    }
}

}  // namespace bake
