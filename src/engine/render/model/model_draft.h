#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/model/model.h"
#include "engine/render/model/solid.h"

namespace engine {

/// Where the shapes that come next go: the part that gets them, and their place in it.
struct ModelFrame {
    int part = 0;
    Mat4 matrix{1};
    /// -1 for each axis that is mirrored.
    Vec3 mirrored{1};
    /// Whether parts melt into `part`, and clips are dropped.
    bool merged = false;

    ModelFrame Moved(const Mat4& change) const;
};

/// A model while its text is being read: parts that collect solids, and clips.
class ModelDraft {
public:
    /// Adds a part whose pivot is the frame's origin, and returns the frame inside it. Scale and
    /// mirroring go into the part's mesh, so its own transform is only a position and a rotation.
    ModelFrame AddPart(const std::string& name, const ModelFrame& frame, bool castsShadow);
    bool HasPart(std::string_view name) const;
    /// What `AddPart` returned for that name.
    std::optional<ModelFrame> FrameOf(const std::string& name) const;

    void AddSolid(Solid solid, const ModelFrame& frame);
    /// It replaces an earlier clip of the same name. `origin` is where its first line was read.
    void AddClip(Clip clip, const TextReader& origin);

    /// Makes the meshes. Throws when a clip moves a part that is not there.
    Model Finish() const;

private:
    struct DraftPart {
        Model::Part part;
        Quat rotationInModel = NoRotation;
        std::vector<Solid> solids;
    };

    struct DraftClip {
        Clip clip;
        std::shared_ptr<const TextReader> origin;
    };

    void CheckTracks(const DraftClip& draft) const;

    std::vector<DraftPart> parts{1};
    std::vector<DraftClip> clips;
    std::map<std::string, ModelFrame> frames;
};

}  // namespace engine
