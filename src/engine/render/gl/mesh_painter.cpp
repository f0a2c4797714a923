/*
 * Draws the groups of a `MeshList`: first the solid ones, which write depth, then the blended ones
 * from far to near, which merely test it. For each picture `Prepare` picks programs by where
 * shadows are looked up and whether the mesh is faceted, compiles those it has not met before, and
 * sets the uniforms that all groups share. `Aim` then switches program and style between groups,
 * and skips what is already set. The caller binds the framebuffer.
 */
#include "engine/render/gl/mesh_painter.h"

#include <algorithm>

#include "engine/render/gl/mesh_shaders.h"

namespace engine::gl {
namespace {

// The length of the arrays in `SetLamps`, and the value of `LAMPS` in the shaders whenever a lamp
// reaches the view.
constexpr int MaxLamps = 4;
/// Texels by which a surface looks for its shadow above itself, so that thin things stay clean.
constexpr float ShadowLift = 1.2f;

// Undoes the sRGB curve, as light adds up correctly only in linear values: 0.5 becomes about
// 0.214.
Vec3 Linear(Color color) {
    const auto decode = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return {decode(color.r), decode(color.g), decode(color.b)};
}

std::vector<const Light*> StrongestLamps(std::uint32_t layers, const Frustum& view) {
    std::vector<const Light*> lamps;
    Light::Active().ForEach([&](const Light& lamp) {
        // Written as a negation so that an intensity or range that is not a number is turned away
        // too.
        if (!(lamp.intensity > 0 && lamp.range > 0 && (layers >> lamp.Object().layer & 1))) return;
        const Vec3 place = lamp.Position();
        if (view.Touches({place - lamp.range, place + lamp.range})) lamps.push_back(&lamp);
    });
    // Strength is intensity times range, wherever the lamp stands: 2 over a range of 10 goes
    // before 3 over a range of 5. Equal lamps keep their order.
    std::ranges::stable_sort(lamps, std::greater{},
                             [](const Light* lamp) { return lamp->intensity * lamp->range; });
    if (lamps.size() > MaxLamps) lamps.resize(MaxLamps);
    return lamps;
}

void SetLamps(const Program& program, const std::vector<const Light*>& lamps) {
    // Slots without a lamp stay zero and are sent as well, since the program may still hold lamps
    // of an earlier picture.
    std::array<Vec4, MaxLamps> places{};
    std::array<Vec3, MaxLamps> colors{};
    for (size_t i = 0; i < lamps.size(); ++i) {
        // The fourth number is 1 over the range squared, 0.01 for a range of 10, so that a squared
        // distance times it reaches 1 at the edge of the range.
        places[i] = {lamps[i]->Position(), 1 / (lamps[i]->range * lamps[i]->range)};
        colors[i] = Linear(lamps[i]->color) * lamps[i]->intensity;
    }
    glUniform4fv(program.Location("lampPlaces"), MaxLamps, &places[0].x);
    glUniform3fv(program.Location("lampColors"), MaxLamps, &colors[0].x);
}

void SetLighting(const Program& program, const Lighting& lighting) {
    program.Set("towardSun", Normalized(lighting.towardSun));
    program.Set("sun", Linear(lighting.sun) * lighting.sunIntensity);
    program.Set("sky", Linear(lighting.sky) * lighting.ambientIntensity);
    program.Set("ground", Linear(lighting.ground) * lighting.ambientIntensity);
}

void SetShadows(const Program& program, const ShadowMap& shadows) {
    program.Set("worldToShadow", shadows.WorldToClip());
    // Turns texels into a length: at a texel size of 0.05, the lift is 0.06.
    program.Set("shadowLift", ShadowLift * shadows.TexelSize());
    program.Set("shadowTexel", 1.0f / shadows.Size());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows.Depths());
}

void SetStyle(const Program& program, const MeshStyle& style) {
    const bool additive = style.shading == Shading::Additive;
    program.Set("grayness", style.shading == Shading::Grayscale ? 1.0f : 0.0f);
    program.Set("coverage", additive ? 0.0f : 1.0f);
    (additive || style.shading == Shading::Unlit ? glDisable : glEnable)(GL_CULL_FACE);
    // Front faces run clockwise. A mirroring matrix reverses that, and without the switch culling
    // would remove the wrong side.
    glFrontFace(style.mirrored ? GL_CCW : GL_CW);
}

}  // namespace

MeshPainter::MeshPainter(int shadowTaps, int sendEvery)
    : shadowTaps(shadowTaps),
      store(sendEvery),
      depthProgram(shaders::DepthVertex, shaders::DepthFragment) {}

void MeshPainter::DrawShadows(const MeshList& meshes, const Detail& detail, ShadowMap& shadows,
                              DrawStatistics& statistics) {
    shadows.Draw(meshes, detail, depthProgram, store, statistics);
}

void MeshPainter::Draw(const MeshList& meshes, const Detail& detail, const Camera& camera,
                       const ShadowMap* shadows, DrawStatistics& statistics) {
    const Programs programs = Prepare(camera, shadows);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawSolid(meshes, detail, programs, statistics);
    DrawBlended(meshes, detail, programs, camera.Position(), statistics);
}

MeshPainter::Programs MeshPainter::Prepare(const Camera& camera, const ShadowMap* shadows) {
    const Mat4 worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix();
    const std::vector<const Light*> lamps = StrongestLamps(camera.layers, Frustum(worldToClip));
    // With no shadow map the shaders are compiled for 0 taps, and the shadow uniforms are not set.
    const int taps = shadows ? shadowTaps : 0;
    // One program serves any number of lamps, as compiling another would stall a frame.
    const int lampSlots = lamps.empty() ? 0 : MaxLamps;
    Programs chosen{};
    for (const bool atCorners : {false, true}) {
        // Without shadows, both would be the same program.
        const bool cornerShadows = atCorners && taps > 0;
        for (const bool faceted : {false, true}) {
            // With shadows the two loops meet four different choices, without them two.
            const auto choice = std::tuple(taps, cornerShadows, lampSlots, faceted);
            auto entry = programs.find(choice);
            if (entry == programs.end()) {
                const std::string defines = fmt::format(
                    "#define SHADOW_TAPS {}\n#define SHADOW_AT_CORNERS {}\n#define LAMPS {}\n"
                    "#define FACETED {}",
                    taps, int{cornerShadows}, lampSlots, int{faceted});
                entry =
                    programs
                        .try_emplace(choice, shaders::MeshVertex, shaders::MeshFragment, defines)
                        .first;
            }
            const Program& program = entry->second;
            program.Use();
            program.Set("worldToClip", worldToClip);
            SetLighting(program, camera.lighting);
            if (shadows) SetShadows(program, *shadows);
            if (!lamps.empty()) SetLamps(program, lamps);
            chosen[atCorners][faceted] = &program;
        }
    }
    // Other drawing may have changed the program and the culling since the last picture, and the
    // loop above leaves its last program in use. Forgetting both makes the first `Aim` set
    // everything.
    aimedProgram = nullptr;
    return chosen;
}

void MeshPainter::Aim(const MeshGroup& group, const Detail& detail, const Programs& programs) {
    const MeshStyle& style = group.style;
    // A moving crowd that casts round shadows is far or thick enough that a figure is a few pixels
    // tall, and its own shadows are soft blobs.
    const bool atCorners = detail.blobShadows && group.IsCrowd() && !group.IsStill();
    const Program* program =
        programs[atCorners][store.IsFaceted(group.MeshAt(detail.simplification))];
    if (program != aimedProgram) {
        program->Use();
        aimedProgram = program;
        // `SetStyle` also sets uniforms, which belong to one program, so a new program needs its
        // style sent even when the style is the same.
        aimedStyle.reset();
    }
    // An empty `aimedStyle` differs from any style, so the first group after a reset is always set
    // up.
    if (std::exchange(aimedStyle, style) != style) SetStyle(*program, style);
}

void MeshPainter::DrawSolid(const MeshList& meshes, const Detail& detail, const Programs& programs,
                            DrawStatistics& statistics) {
    solid.clear();
    for (const MeshGroup& group : meshes.Groups()) {
        if (!group.style.blended && !group.seen.empty()) solid.push_back(&group);
    }
    // Small things stand on large ones, whose hidden pixels then need no shading.
    std::ranges::stable_sort(
        solid, {}, [](const MeshGroup* group) { return Length(group->mesh->bounds.Size()); });
    glDisable(GL_BLEND);
    // `DrawBlended` leaves depth writes off, so they are turned on again here.
    glDepthMask(GL_TRUE);
    for (const MeshGroup* group : solid) {
        const SharedMesh& mesh = group->MeshAt(detail.simplification);
        Aim(*group, detail, programs);
        store.Draw(mesh, group->seen, statistics);
    }
}

void MeshPainter::DrawBlended(const MeshList& meshes, const Detail& detail,
                              const Programs& programs, Vec3 eye, DrawStatistics& statistics) {
    copies.clear();
    for (const MeshGroup& group : meshes.Groups()) {
        if (!group.style.blended) continue;
        // Added light needs no order, so it comes last and stays in its groups.
        const bool additive = group.style.shading == Shading::Additive;
        for (const MeshInstance& instance : group.seen) {
            // Multiplying from the left takes the dot product of the centre with each row, which
            // gives its place in the world.
            const Vec3 center = Vec4{group.mesh->bounds.Center(), 1} * instance.rows;
            // No distance is below 0, so -1 puts added light behind everything else in the order,
            // and the stable sort keeps its groups together.
            copies.push_back({&group, &instance, additive ? -1 : Distance(center, eye)});
        }
    }
    std::ranges::stable_sort(copies, std::greater{}, &Copy::distance);

    glEnable(GL_BLEND);
    // The source colour is added as it is, and its alpha decides how much of the background goes:
    // at 0 all of it stays, which makes the result pure addition.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces must not hide one another, but solid ones still hide them through the depth
    // test.
    glDepthMask(GL_FALSE);
    run.clear();
    for (size_t i = 0; i < copies.size(); ++i) {
        const MeshGroup* group = copies[i].group;
        run.push_back(*copies[i].instance);
        // Only neighbours in the order share a call: groups A, A, B, A take three, as joining the
        // last A to the others would draw it before B. The last copy always ends its run.
        if (i + 1 < copies.size() && copies[i + 1].group == group) continue;
        const SharedMesh& mesh = group->MeshAt(detail.simplification);
        Aim(*group, detail, programs);
        store.Draw(mesh, run, statistics);
        run.clear();
    }
}

}  // namespace engine::gl
