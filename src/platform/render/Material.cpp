/*
 * Gives access to a material's values by name. A few known names lead to the public fields, so
 * setting by name and setting the field are the same act, and other names go into private maps. A
 * setter and its getter must test the same names, or a value would be written in one place and
 * read from another.
 */
#include "platform/render/Material.h"

namespace brontar {
namespace {

const std::string kMainTexture = "_MainTex", kEmissionMap = "_EmissionMap", kRipples = "_SpecTex";
const std::string kColor = "_Color", kEmissionColor = "_EmissionColor";
const std::string kEmissionStrength = "_EmissionStrength", kFillAmount = "_FillAmount";
const std::string kEmission = "_EMISSION";

template <class T>
T kept(const std::map<std::string, T>& values, const std::string& name, T unset) {
    // Searching with find keeps a read from adding an entry, as indexing the map would.
    const auto found = values.find(name);
    return found == values.end() ? unset : found->second;
}

} // namespace

// The conditional yields the place to assign to, and the map is indexed only when no known name
// matches, so a known name never gains a stray entry.
void Material::setColor(const std::string& name, Color value) {
    (name == kColor ? color : name == kEmissionColor ? emissionColor : colors_[name]) = value;
}

Color Material::getColor(const std::string& name) const {
    return name == kColor ? color : name == kEmissionColor ? emissionColor : kept(colors_, name, kClear);
}

void Material::setFloat(const std::string& name, float value) {
    (name == kEmissionStrength ? emissionStrength : name == kFillAmount ? fillAmount : floats_[name]) = value;
}

float Material::getFloat(const std::string& name) const {
    return name == kEmissionStrength ? emissionStrength : name == kFillAmount ? fillAmount : kept(floats_, name, 0.0f);
}

void Material::setTexture(const std::string& name, TexturePtr value) {
    (name == kMainTexture ? texture : name == kEmissionMap ? emissionTexture : textures_[name]) = std::move(value);
}

TexturePtr Material::getTexture(const std::string& name) const {
    return name == kMainTexture ? texture : name == kEmissionMap ? emissionTexture : kept(textures_, name, {});
}

void Material::setTextureOffset(const std::string& name, Vec2 value) {
    (name == kMainTexture ? uvOffset : name == kRipples ? rippleOffset : offsets_[name]) = value;
}

Vec2 Material::textureOffset(const std::string& name) const {
    return name == kMainTexture ? uvOffset : name == kRipples ? rippleOffset : kept(offsets_, name, Vec2(0));
}

// Unlike the offset, the scale of "_SpecTex" has no field and is merely kept.
void Material::setTextureScale(const std::string& name, Vec2 value) {
    (name == kMainTexture ? uvScale : scales_[name]) = value;
}

Vec2 Material::textureScale(const std::string& name) const {
    // An unset scale reads as 1, which leaves the uv unchanged.
    return name == kMainTexture ? uvScale : kept(scales_, name, Vec2(1));
}

// Being in the set means on, so setting a keyword twice or clearing an absent one does no harm.
void Material::setKeyword(const std::string& name, bool on) {
    if (name == kEmission) emissive = on;
    else if (on) keywords_.insert(name);
    else keywords_.erase(name);
}

bool Material::hasKeyword(const std::string& name) const {
    return name == kEmission ? emissive : keywords_.contains(name);
}

} // namespace brontar
