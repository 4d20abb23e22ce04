/*
 * Ties a mesh to its object's place and to the renderer's stage. Enabling adds the model there and
 * disabling removes it; moves, layer changes and a new mesh touch it, but only while `stage_` is
 * set. A skinned model takes its place from its bones once `bind` has stored how each stood to the
 * mesh.
 */
#include "platform/render/Model.h"

#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"

namespace brontar {
namespace {

const MaterialPtr& plainMaterial() {
    static const MaterialPtr plain = makeMaterial();
    return plain;
}

} // namespace

Model::Model(MeshPtr mesh, MaterialPtr surface)
    : material(surface ? std::move(surface) : MaterialPtr(plainMaterial())), mesh_(std::move(mesh)) {}

Model& Model::setMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    farMeshes_.clear();
    if (stage_) stage_->touch(*this);
    return *this;
}

Model& Model::addFarMesh(float distance, MeshPtr mesh) {
    farMeshes_.push_back({distance, std::move(mesh)});
    return *this;
}

// The last far mesh whose distance is passed wins, hence the order: with 50 and 120, a distance of
// 120 still picks the first.
const Mesh* Model::meshAt(float distance) const {
    const Mesh* chosen = mesh_.get();
    for (const FarMesh& far : farMeshes_)
        if (distance > far.distance) chosen = far.mesh.get();
    return chosen;
}

const MaterialPtr& Model::ownMaterial() {
    // `ownMaterial_` remembers the copy, so once another `material` is assigned the next call
    // copies again.
    if (!material || ownMaterial_.lock() != material) {
        material = material ? std::make_shared<Material>(*material) : makeMaterial();
        ownMaterial_ = material;
    }
    return material;
}

Bounds Model::bounds() const { return mesh_ ? mesh_->bounds().transformed(object().matrix()) : Bounds{}; }

void Model::onEnable() { use<Renderer>().stage().add(*this); }

void Model::onDisable() {
    if (stage_) stage_->remove(*this);
}

void Model::onMoved(Move) {
    if (stage_) stage_->touch(*this);
}

void Model::onLayerChanged() { onMoved(Move::Real); }

void SkinnedModel::bind(const std::vector<Ref<Object>>& bones) {
    bones_.clear();
    // Leads from the mesh's space through the world into the bone's, so an unmoved bone gives back
    // the object's matrix.
    for (const Ref<Object>& bone : bones) bones_.push_back({bone, glm::inverse(bone->matrix()) * object().matrix()});
}

void SkinnedModel::boneMatrices(std::vector<Mat4>& matrices) const {
    matrices.clear();
    for (const Bone& bone : bones_)
        matrices.push_back(bone.object ? bone.object->matrix() * bone.fromMesh : object().matrix());
}

Bounds SkinnedModel::bounds() const {
    constexpr float kRoomForPoses = 0.3f;
    if (!mesh() || mesh()->bounds().empty()) return {};
    // The first bone carries the rest, and may leave the object behind.
    const bool carried = !bones_.empty() && bones_[0].object;
    // A diagonal of 10 adds 3 on every side.
    const Vec3 room(length(mesh()->bounds().size()) * kRoomForPoses);
    return Bounds{mesh()->bounds().low - room, mesh()->bounds().high + room}.transformed(
        carried ? bones_[0].object->matrix() * bones_[0].fromMesh : object().matrix());
}

} // namespace brontar
