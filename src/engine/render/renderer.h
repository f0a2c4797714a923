#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Batch;

/// Something that a camera can see. It shows while it is enabled and its object is active.
class Renderer : public Component {
public:
    Material material;
    /// Of the scene's baked lightmaps; -1 for none.
    int lightmapIndex = -1;
    /// Where its part of the lightmap lies: the scale in x and y, then the offset.
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

    virtual Bounds WorldBounds() const = 0;
};

/// A mesh at its object's transform.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh mesh) : mesh(std::move(mesh)) {}

    SharedMesh mesh;
    bool castsShadow = true;
    /// Blends the lit surface toward this colour by its alpha: the flash of a hit.
    Color flash = colors::Clear;

    Bounds WorldBounds() const override;

    static ActiveList<MeshRenderer>& Active();

protected:
    void OnEnable() override { Active().Add(*this, place); }
    void OnDisable() override { Active().Remove(place); }

private:
    ListPlace place;
};

/// What flat things need to know of the camera that they are drawn for.
struct Viewpoint {
    Vec3 position{0};
    Quat rotation = NoRotation;
    /// Pixels that one world unit covers at one unit's distance.
    float pixelsPerUnit = 1;
};

/// A sprite, text, line or particle system in the world. These are drawn after the meshes, by
/// sorting order and then from far to near.
class FlatRenderer : public Renderer {
public:
    int sortingOrder = 0;
    /// Shows through the meshes in front of it.
    bool onTop = false;

    /// Only reads the scene.
    virtual void Draw(Batch& batch, const Viewpoint& viewpoint) const = 0;

    static ActiveList<FlatRenderer>& Active();

protected:
    void OnEnable() override { Active().Add(*this, place); }
    void OnDisable() override { Active().Remove(place); }

private:
    ListPlace place;
};

}  // namespace engine
