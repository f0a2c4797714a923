/*
 * Draws models in one or more stances and lays the pictures out in a grid on coloured paper. For
 * each model the options become stances, the stances become posed triangles, and all of these are
 * photographed through one shared view. `ContactSheet` collects the pictures of all models before
 * it works out the grid.
 */
#include "contact_sheet.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/storage/resources.h"
#include "studio.h"

namespace bake {
namespace {

using namespace engine;

constexpr Picture::Pixel Paper{250, 232, 196, 255};
constexpr int DetailLevels = 3;

/// The battle's own camera, as the battle scene sets it up.
Mat4 BattleView() {
    // The 4:3 shape must match the picture size that `AddPictures` chooses for the battle, or
    // models come out stretched.
    return glm::perspective(glm::radians(26.0f), 4.0f / 3, 5.0f, 120.0f) *
           glm::lookAt(Vec3{30, 36, -0.7f}, Vec3{-4, 0, -0.7f}, Up);
}

std::vector<std::string> ModelPaths(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        const std::vector<std::string> inFolder = ListResources("Models/" + name);
        paths.insert(paths.end(), inFolder.begin(), inFolder.end());
        // A name that lists nothing is taken for a single model.
        if (inFolder.empty()) paths.push_back("Models/" + name);
    }
    return paths;
}

std::vector<Stance> StancesOf(const Model& model, const SheetOptions& options) {
    // `Posed` rotates by 90 minus this, so 90 leaves the model as it was made, which is how the
    // battle's camera should see it.
    const float turn = options.battle ? 90 : options.turn;
    std::vector<Stance> stances;
    for (const std::string& name : options.clips) {
        const Clip clip = model.FindClip(name);
        if (!clip) throw ResourceError(fmt::format("{} has no clip {}", model.name, name));
        // With 6 columns, a clip that ends takes 5 steps, so its last picture is at progress 1. A
        // looping one takes 6 and stops at 5/6, since 1 would show the start again. A single
        // column still divides by 1.
        const float steps = std::max(1, options.columns - !clip->loops);
        for (int i = 0; i < options.columns; ++i) stances.push_back({turn, 0, clip, i / steps});
    }
    for (int i = 0; options.levels && i < DetailLevels; ++i) stances.push_back({turn, i});
    // Without clips or levels there is one picture, at rest.
    if (stances.empty()) stances.push_back({turn});
    return stances;
}

/// All in one framing, so that movement shows.
void AddPictures(const Model& model, const SheetOptions& options, std::vector<Picture>& pictures) {
    // All stances are posed before any is photographed, because the framing needs the triangles of
    // them all.
    std::vector<Subject> subjects;
    std::vector<Triangle> all;
    for (const Stance& stance : StancesOf(model, options)) {
        subjects.push_back(Posed(model, stance));
        std::ranges::copy(subjects.back().triangles, std::back_inserter(all));
    }
    const Mat4 view = options.battle ? BattleView() : FramingView(all, options.pitch);
    const Vec2i size{options.size, options.battle ? options.size * 3 / 4 : options.size};
    for (const Subject& subject : subjects) pictures.push_back(Photograph(subject, view, size));
}

void Paste(const Picture& picture, Vec2i corner, Picture& sheet) {
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Picture::Pixel& over = picture.At(x, y);
            Picture::Pixel& under = sheet.At(corner.x + x, corner.y + y);
            // Blends by the picture's alpha: 50 over 250 at alpha 51 gives 250 - 200 * 51 / 255 =
            // 210. The sheet's own alpha stays opaque.
            for (int c = 0; c < 3; ++c) under[c] += (over[c] - under[c]) * over[3] / 255;
        }
    }
}

}  // namespace

Picture ContactSheet(const SheetOptions& options) {
    std::vector<Picture> pictures;
    for (const std::string& path : ModelPaths(options.models)) {
        const Model& model = LoadModel(path);
        fmt::print("{}: {} parts; {}, {} and {} triangles\n", path, model.parts.size() - 1,
                   model.TriangleCount(0), model.TriangleCount(1), model.TriangleCount(2));
        AddPictures(model, options, pictures);
    }
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(options.columns, count);
    // All pictures have the same size, so the first speaks for all. `at` throws when there are
    // none, before the division by `columns` below.
    const Vec2i cell = pictures.at(0).size;
    // Rows are rounded up: 7 pictures in 6 columns take 2.
    Picture sheet(cell * Vec2i{columns, (count + columns - 1) / columns});
    std::ranges::fill(sheet.pixels, Paper);
    for (int i = 0; i < count; ++i)
        Paste(pictures[i], cell * Vec2i{i % columns, i / columns}, sheet);
    return sheet;
}

}  // namespace bake
