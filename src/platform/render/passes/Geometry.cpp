/*
 * prepare makes room in the pool, turns the three lists into batches while gathering vertices,
 * indices and instances in memory, and then uploads them; draw issues one call for one batch from
 * those buffers. A model's entry remembers where its copy lies and under which epoch, so raising
 * an epoch makes a whole group of copies stale at once. Pooled vertices are in world space, while
 * instanced meshes stay in their own space and are placed by each instance.
 */
#include "platform/render/passes/Geometry.h"

namespace brontar {
namespace {

constexpr std::size_t kLeastPoolVertices = 256 * 1024;
constexpr GLuint kFirstInstanceAttribute = 4;

PackedVertex pack(const Vertex& vertex, Vec3 position, Vec3 normal, Color tint) {
    // The tiny addend makes a zero normal come out as zero instead of dividing by zero.
    const Vec4 turned = Vec4(normal / std::sqrt(dot(normal, normal) + 1e-30f), clamp01(vertex.glow)) * 127.0f;
    // A colour of 1 is stored as 16383, and anything above 4 is cut off.
    const Vec4 color = glm::clamp(rgbaOf(vertex.color * tint) * 0.25f, 0.0f, 1.0f) * 65535.0f;
    using Signed = std::int8_t;
    using Wide = std::uint16_t;
    return {position,
            {Signed(turned.x), Signed(turned.y), Signed(turned.z), Signed(turned.w)},
            vertex.uv,
            {Wide(color.r), Wide(color.g), Wide(color.b), Wide(color.a)}};
}

// The layout is recorded in the bound vertex array and refers to the bound array buffer, so both
// must be bound first.
void describeVertices() {
    setAttribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    setAttribute(1, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, normal));
    setAttribute(2, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
    setAttribute(3, 4, GL_UNSIGNED_SHORT, sizeof(PackedVertex), offsetof(PackedVertex, color));
}

void appendRigid(const Mesh& mesh, const Mat4& matrix, Color tint, std::vector<PackedVertex>& out) {
    // The inverse transpose keeps normals square to the surface under uneven scaling. A scale of
    // zero has no inverse and yields infinities or NaN, which the sum below detects.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool squashedFlat = !std::isfinite(forNormals[0].x + forNormals[1].y + forNormals[2].z);
    for (const Vertex& vertex : mesh.vertices)
        out.push_back(pack(vertex, Vec3(matrix * Vec4(vertex.position, 1)),
                           squashedFlat ? kUp : forNormals * vertex.normal, tint));
}

// Needs a skin entry for each vertex and at least one bone, or the clamp to the last bone would
// wrap round. The bones must lead straight into the world, as the model's own matrix is not
// applied.
void appendSkinned(const Mesh& mesh, const std::vector<Mat4>& bones, Color tint, std::vector<PackedVertex>& out) {
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Vertex& vertex = mesh.vertices[index];
        const BoneWeights& skin = mesh.skin[index];
        Vec4 position(0), normal(0);
        for (int i = 0; i < 4; ++i) {
            if (skin.weights[i] <= 0) continue;
            const Mat4& bone = bones[std::min<std::size_t>(skin.bones[std::size_t(i)], bones.size() - 1)];
            position += bone * Vec4(vertex.position, 1) * skin.weights[i];
            normal += bone * Vec4(vertex.normal, 0) * skin.weights[i];
        }
        out.push_back(pack(vertex, Vec3(position), Vec3(normal), tint));
    }
}

} // namespace

struct MeshBuffers {
    GLuint vertexArray = 0;
    std::array<GLuint, 2> buffers{};

    explicit MeshBuffers(const Mesh& mesh) {
        watchForExit();
        std::vector<PackedVertex> vertices;
        appendRigid(mesh, Mat4(1), kWhite, vertices);
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(2, buffers.data());
        glBindVertexArray(vertexArray);
        fillBuffer(GL_ARRAY_BUFFER, buffers[0], vertices, GL_STATIC_DRAW);
        fillBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1], mesh.indices, GL_STATIC_DRAW);
        describeVertices();
    }
    ~MeshBuffers() {
        // A mesh can outlive the GL context, and after that no GL call may be made.
        if (!contextAlive) return;
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(2, buffers.data());
    }

    static const MeshBuffers& of(const Mesh& mesh) {
        // Built at the first draw and kept with the mesh; a changed mesh gets new buffers only
        // once buffers_ has been cleared.
        if (!mesh.buffers_) mesh.buffers_ = std::make_shared<MeshBuffers>(mesh);
        return *mesh.buffers_;
    }
};

Geometry::Geometry() {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pool_.name());
    // Described just this once, so the pool has to keep its buffer name when it restarts.
    describeVertices();
}

Batches Geometry::prepare(const DrawList& list) {
    fresh_.clear();
    passing_.clear();
    ++passingEpoch_;
    indices_.clear();
    instances_.clear();
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pool_.name());
    // Must come before batch, which places copies by used_ and passingFirst_. The lists are then
    // batched in the order written, so a copy made for a model's shadow serves the solid list too.
    makeRoom(list);
    Batches batches{batch(list.casters), batch(list.solid), batch(list.blended)};
    const auto upload = [](std::size_t first, const std::vector<PackedVertex>& vertices) {
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(first * sizeof(PackedVertex)),
                        GLsizeiptr(vertices.size() * sizeof(PackedVertex)), vertices.data());
    };
    upload(used_, fresh_);
    upload(passingFirst_, passing_);
    // Only now, since pool counts from used_ plus the size of fresh_.
    used_ += fresh_.size();
    // The element buffer binding belongs to the vertex array, which must therefore still be bound.
    indexBuffer_.fill(GL_ELEMENT_ARRAY_BUFFER, indices_);
    instanceBuffer_.fill(GL_ARRAY_BUFFER, instances_);
    return batches;
}

// Matrix and bones are not compared, so a move must already have made the entry stale.
bool Geometry::isPooled(const DrawItem& item) const {
    const Stage::Pooled& pooled = item.entry->pooled;
    return (pooled.poolEpoch == epoch_ || pooled.poolEpoch == passingEpoch_) &&
           pooled.meshRevision == item.mesh->revision() && pooled.tint == item.entry->model->tint;
}

void Geometry::makeRoom(const DrawList& list) {
    // At most: a model in more than one list is counted for each.
    std::size_t wanted = 0, lasting = 0, passing = 0;
    for (const auto* items : {&list.casters, &list.solid, &list.blended})
        for (const DrawItem& item : *items) {
            if (item.state.instanced) continue;
            wanted += item.mesh->vertices.size();
            if (!isPooled(item)) (item.restless ? passing : lasting) += item.mesh->vertices.size();
        }
    // With 200000 vertices used, 50000 lasting and 10000 passing, a pool of 262144 is enough; with
    // 60000 lasting it restarts.
    if (used_ + lasting + passing >= pool_.capacity() / sizeof(PackedVertex)) {
        pool_.restart(GL_ARRAY_BUFFER, std::max(kLeastPoolVertices, wanted * 2) * sizeof(PackedVertex));
        used_ = 0;
        ++epoch_;
        // After a restart nothing is pooled, so up to all that is wanted may be copied as lasting.
        // The passing copies begin after that, and twice the wanted size has room for both.
        lasting = wanted;
    }
    // The count may be too high, which leaves a gap but keeps lasting copies from running into the
    // passing ones.
    passingFirst_ = used_ + lasting;
}

void Geometry::pool(const DrawItem& item) {
    const Model& model = *item.entry->model;
    const Mesh& mesh = *item.mesh;
    const Mat4& matrix = model.object().matrix();
    std::vector<PackedVertex>& out = item.restless ? passing_ : fresh_;
    const std::size_t first = (item.restless ? passingFirst_ : used_) + out.size();
    item.entry->pooled = {item.restless ? passingEpoch_ : epoch_, mesh.revision(), std::uint32_t(first), model.tint,
                          glm::determinant(glm::mat3(matrix)) < 0};
    bones_.clear();
    if (item.entry->skinned && mesh.skin.size() == mesh.vertices.size()) item.entry->skinned->boneMatrices(bones_);
    if (bones_.empty()) appendRigid(mesh, matrix, model.tint, out);
    else appendSkinned(mesh, bones_, model.tint, out);
}

std::vector<Batch> Geometry::batch(const std::vector<DrawItem>& items) {
    std::vector<Batch> batches;
    for (const DrawItem& item : items) {
        // Only neighbours are merged, which keeps the drawing order: states A, A, B, A give three
        // batches.
        if (batches.empty() || batches.back().state != item.state)
            batches.push_back({item.state, item.state.instanced ? instances_.size() : indices_.size()});
        if (item.state.instanced) {
            // glm stores columns, so the first three columns of the transpose are the matrix's
            // rows. The fourth row of a placement is 0, 0, 0, 1 and is left out.
            const Mat4 rows = glm::transpose(item.entry->model->object().matrix());
            instances_.push_back({{rows[0], rows[1], rows[2]}, rgbaOf(item.entry->model->tint)});
            ++batches.back().count;
            continue;
        }
        if (!isPooled(item)) pool(item);
        const Stage::Pooled& pooled = item.entry->pooled;
        const std::size_t count = std::size_t(item.mesh->triangleCount()) * 3;
        const auto copy = indices_.insert(indices_.end(), item.mesh->indices.begin(),
                                          item.mesh->indices.begin() + std::ptrdiff_t(count));
        // Mesh indices count from the mesh's own first vertex: index 2 of a copy that begins at
        // 1000 becomes 1002.
        std::for_each(copy, indices_.end(), [first = pooled.firstVertex](std::uint32_t& index) { index += first; });
        // Mirroring turns the winding round, and reversing the run turns it back. As the count is
        // a multiple of three, triangles stay whole: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        if (pooled.mirrored) std::reverse(copy, indices_.end());
        batches.back().count += count;
    }
    return batches;
}

void Geometry::draw(const Batch& batch, const View& view) const {
    const Mesh* mesh = batch.state.instanced;
    if (!mesh) {
        glBindVertexArray(vertexArray_);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.first * sizeof(std::uint32_t)));
        return view.countDraw(batch.count / 3);
    }
    glBindVertexArray(MeshBuffers::of(*mesh).vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.name());
    // The draw call takes no first instance, so the batch's start goes into the attribute offsets:
    // at 64 bytes each, a first of 10 begins at byte 640. The divisor makes the attributes advance
    // once an instance, not once a vertex.
    for (GLuint row = 0; row < 4; ++row) {
        setAttribute(kFirstInstanceAttribute + row, 4, GL_FLOAT, sizeof(Instance),
                     batch.first * sizeof(Instance) + row * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceAttribute + row, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh->triangleCount() * 3, GL_UNSIGNED_INT, nullptr, GLsizei(batch.count));
    view.countDraw(batch.count * std::size_t(mesh->triangleCount()));
}

} // namespace brontar
