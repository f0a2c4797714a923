/*
 * Gathers parts, solids and clips while a text is read, then turns them into a `Model`. `AddPart`
 * returns the frame that later `AddSolid` calls use to find their part and place in it. The list
 * starts with the root at index 0, which a default frame points to. Clips are checked only in
 * `Finish`, so a clip may come before the parts it moves.
 */
#include "engine/render/model/model_draft.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/model/detail_levels.h"
#include "engine/render/model/solid_reader.h"
#include "engine/storage/text_reader.h"

namespace engine {

// Multiplied on the right, so the change happens along the frame's own axes.
ModelFrame ModelFrame::Moved(const Mat4& change) const {
    return {part, matrix * change, mirrored, merged};
}

ModelFrame ModelDraft::AddPart(const std::string& name, const ModelFrame& frame, bool castsShadow) {
    // The name still gets a frame, though `HasPart` will not find it.
    if (frame.merged) return frames[name] = frame;

    // Mirrored axes are flipped back first, because a rotation cannot express mirroring.
    const Placement pivot{frame.matrix[3], LookRotation(Vec3(frame.matrix[2]) * frame.mirrored.z,
                                                        Vec3(frame.matrix[1]) * frame.mirrored.y)};
    parts.push_back({{name, frame.part, {pivot.position, pivot.rotation}, nullptr, castsShadow},
                     parts[frame.part].rotationInModel * pivot.rotation});
    // Taking the pivot out leaves scale and mirroring: a frame moved by 5 and scaled by 2 gives a
    // pivot at 5 and a matrix that only scales by 2.
    return frames[name] = {static_cast<int>(parts.size()) - 1,
                           glm::inverse(pivot.Matrix()) * frame.matrix, frame.mirrored};
}

bool ModelDraft::HasPart(std::string_view name) const {
    return std::ranges::any_of(parts, [&](const DraftPart& p) { return p.part.name == name; });
}

std::optional<ModelFrame> ModelDraft::FrameOf(const std::string& name) const {
    const auto found = frames.find(name);
    if (found == frames.end()) return std::nullopt;
    return found->second;
}

void ModelDraft::AddSolid(Solid solid, const ModelFrame& frame) {
    solid.matrix = frame.matrix * solid.matrix;
    parts[frame.part].solids.push_back(solid);
}

void ModelDraft::AddClip(Clip clip, const TextReader& origin) {
    std::erase_if(clips, [&](const DraftClip& old) { return old.clip->name == clip->name; });
    // Copies the reader, which will have moved on by the time `CheckTracks` reports an error at
    // this place.
    clips.push_back({std::move(clip), std::make_shared<TextReader>(origin)});
}

Model ModelDraft::Finish() const {
    Model model;
    for (const DraftPart& draft : parts) {
        Model::Part& part = model.parts.emplace_back(draft.part);
        if (draft.solids.empty()) continue;
        // The solids are in the part's own axes, so the model's up is turned into them.
        part.mesh = MeshWithDetailLevels(draft.solids, glm::inverse(draft.rotationInModel) * Up);
    }
    // A text with nothing but clips has no parts to check them against.
    const bool onlyClips = parts.size() == 1 && parts[0].solids.empty();
    for (const DraftClip& draft : clips) {
        if (!onlyClips) CheckTracks(draft);
        model.clips.push_back(draft.clip);
    }
    return model;
}

void ModelDraft::CheckTracks(const DraftClip& draft) const {
    for (const AnimationClip::Track& track : draft.clip->tracks) {
        if (track.part == "." || HasPart(track.part)) continue;
        draft.origin->Fail(
            fmt::format("the clip {} moves {}, which is not a part", draft.clip->name, track.part));
    }
}

}  // namespace engine
