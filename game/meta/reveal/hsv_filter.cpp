/*
 * Puts a new material with the three values on the image, and keeps the image's own from the first
 * Apply until Clear.
 */
#include "game/meta/reveal/hsv_filter.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"

void HsvValue::Describe(Fields& fields) {
    fields("Hue", Hue);
    fields("Saturation", Saturation);
    fields("Value", Value);
}

void HsvFilter::Apply(const HsvValue& value) {
    const Ref image(Owner().Get<Image>());
    // Only the first Apply saves it. By the second the image carries a filter material, and saving
    // that would lose the original.
    if (!ownMaterial_) ownMaterial_ = image->GetMaterial();

    auto material = std::make_shared<Material>();
    material->Kind = MaterialKind::HueSaturationValue;
    material->Hue = value.Hue;
    material->Saturation = value.Saturation;
    material->Value = value.Value;
    image->SetMaterial({"", std::move(material)});
}

void HsvFilter::Clear() {
    if (ownMaterial_) Ref(Owner().Get<Image>())->SetMaterial(*ownMaterial_);
    ownMaterial_.reset();
}
