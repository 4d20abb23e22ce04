// Shows a mesh at its object's place. Disable the component to hide it.
//     object.add<Model>(mesh, material).addFarMesh(120, box);
#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace brontar {

class Stage;

class Model : public Component {
public:
    /// With no material it shows its vertex colours, lit.
    explicit Model(MeshPtr mesh = {}, MaterialPtr surface = {});

    MaterialPtr material;
    /// Multiplies the colours, up to 4, at no cost in draw calls. Below an alpha of 1 the model fades.
    Color tint = kWhite;
    /// From the camera to the nearest point of the model; 0 is no limit. What is too small to see is left out anyway.
    float drawDistance = 0;
    bool castsShadow = true;

    const MeshPtr& mesh() const { return mesh_; }
    /// Also drops the far meshes.
    Model& setMesh(MeshPtr mesh);
    /// A cheaper mesh for beyond that distance. Add the nearest first.
    Model& addFarMesh(float distance, MeshPtr mesh);
    const Mesh* meshAt(float distance) const;
    /// Gives this model a copy of its material, once, to change without touching others. That costs a draw call.
    const MaterialPtr& ownMaterial();
    /// In the world.
    virtual Bounds bounds() const;

    void onEnable() override;
    void onDisable() override;
    void onMoved(Move) override;
    void onLayerChanged() override;

private:
    friend class Stage;
    struct FarMesh {
        float distance;
        MeshPtr mesh;
    };

    MeshPtr mesh_;
    std::vector<FarMesh> farMeshes_;
    std::weak_ptr<Material> ownMaterial_;
    Stage* stage_ = nullptr;
    std::size_t slot_ = 0;
};

/// A model whose vertices follow bones, which are ordinary objects, usually below its own.
class SkinnedModel : public Model {
public:
    using Model::Model;

    /// In the order of the mesh's bone numbers. Call it while the bones stand as the mesh was shaped.
    void bind(const std::vector<Ref<Object>>& bones);
    /// For each bone, from the mesh's space to the world's.
    void boneMatrices(std::vector<Mat4>& matrices) const;
    /// Roomy, so that no pose reaches out of it.
    Bounds bounds() const override;

private:
    struct Bone {
        Ref<Object> object;
        Mat4 fromMesh;
    };
    std::vector<Bone> bones_;
};

} // namespace brontar
