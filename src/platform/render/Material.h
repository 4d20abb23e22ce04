// How a surface looks. Models that share a material are drawn together, so share them, and vary the vertex colours
// or the model's tint.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Maths.h"
#include "platform/render/Texture.h"

#include <map>
#include <set>
#include <string>

namespace brontar {

class Material {
public:
    enum class Blend {
        Opaque,
        /// Holes where alpha is below a half.
        Cutout,
        Transparent,
        Additive,
    };

    /// "_Color". Multiplies the texture, the vertex colours and the model's tint.
    Color color = kWhite;
    /// "_MainTex", with its scale and offset.
    TexturePtr texture;
    Vec2 uvScale{1, 1};
    Vec2 uvOffset{0, 0};
    /// Added to the offset every scaled second.
    Vec2 uvScroll{0, 0};

    /// The keyword "_EMISSION": the surface adds emissionColor x emissionStrength x emissionTexture to its lit colour.
    bool emissive = false;
    /// "_EmissionColor", "_EmissionStrength" and "_EmissionMap". With no texture the vertices' `glow` says where.
    Color emissionColor = kWhite;
    float emissionStrength = 1;
    TexturePtr emissionTexture;
    /// The emission follows the environment's `night`, as windows do.
    bool emitsOnlyAtNight = false;

    Blend blend = Blend::Opaque;
    /// Takes no light and no shadow.
    bool unlit = false;
    bool fogged = true;
    bool doubleSided = false;
    /// Opens up where it stands between a camera and its subject. Clear it only for what must never show a hole.
    bool cutAway = true;
    /// For markings that lie in another surface: each step wins over the one below.
    int decalLayer = 0;
    /// "_FillAmount": only this share of a turn about the middle of the uv square is drawn, clockwise from the top.
    float fillAmount = 1;

    /// Moving ripples over level water, which needs no uv. The offset of "_SpecTex" shifts the second of two sets.
    bool water = false;
    /// The width of the ripple pattern in world units.
    float rippleSize = 40;
    Vec2 rippleOffset{0, 0};

    // By name. The names above reach their fields; any other is only kept, and reads as zero or clear until set.

    void setColor(const std::string& name, Color value);
    Color getColor(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    void setTexture(const std::string& name, TexturePtr value);
    TexturePtr getTexture(const std::string& name) const;
    void setTextureOffset(const std::string& name, Vec2 value);
    Vec2 textureOffset(const std::string& name) const;
    void setTextureScale(const std::string& name, Vec2 value);
    Vec2 textureScale(const std::string& name) const;
    void setKeyword(const std::string& name, bool on);
    bool hasKeyword(const std::string& name) const;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, Vec2> offsets_, scales_;
    std::set<std::string> keywords_;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Color color = kWhite, TexturePtr texture = {}) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->texture = std::move(texture);
    return material;
}

} // namespace brontar
