/*
 * Reads materials from JSON, with Describe tying each field to its name there; each Load parses
 * the file again and returns an object of its own.
 */
#include "engine/render/material.h"

#include "engine/core/fields.h"

namespace Engine {

std::shared_ptr<const Material> Material::Load(const std::string& key) {
    const ContentFile file = Assets::Locate("materials", key);
    try {
        return std::make_shared<Material>(FromJson<Material>(file.ReadJson(), {.Strict = true}));
    } catch (const JsonError& failure) {
        // Puts the file's name in front, since the parser's message alone would not tell which
        // material failed.
        throw ContentError(file.Name + ": " + failure.what());
    }
}

void Material::Describe(Fields& fields) {
    fields("Kind", Kind);
    fields("Hue", Hue);
    fields("Saturation", Saturation);
    fields("Value", Value);
    fields("Along", Along);
    fields("Across", Across);
    fields("ScrollRate", ScrollRate);
    fields("Sprites", Sprites);
    fields("Additive", Additive);
}

}  // namespace Engine
