/*
 * Puts localized text on scene labels and starts the table's loading. Localize looks up key and
 * writes the result through SetValue; it runs on start, on later enables, on SetKey and on
 * onLocalize.
 */
#include "sdk/presentation/localization/ui_localize.h"

#include "engine/core/fields.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "sdk/presentation/localization/localization.h"

namespace TalwickSdk {

namespace {

template <class F>
void WithLabel(const GameObject& object, F use) {
    if (auto* text = object.Get<Text>()) {
        use(*text);
    } else if (auto* worldText = object.Get<WorldText>()) {
        use(*worldText);
    }
}

}  // namespace

void UILocalize::Describe(Fields& fields) {
    fields("key", key);
}

void UILocalize::SetKey(std::string newKey) {
    key = std::move(newKey);
    Localize();
}

void UILocalize::SetValue(const std::string& value) const {
    if (!value.empty()) WithLabel(Owner(), [&](auto& label) { label.SetText(value); });
}

// The first enable leaves the lookup to OnStart. Later ones look up at once, because the
// subscription lapses while disabled and a change of language may have been missed.
void UILocalize::OnEnable() {
    if (started_) Localize();
    WhileEnabled(Localization::onLocalize, &UILocalize::Localize);
}

void UILocalize::OnStart() {
    started_ = true;
    Localize();
}

void UILocalize::Localize() {
    // This has to precede SetValue, which replaces the label's text and with it the key.
    if (key.empty()) WithLabel(Owner(), [this](const auto& label) { key = label.GetText(); });
    // A label that is shown ahead of the table hears of it through onLocalize.
    if (Localization::HasData()) SetValue(Localization::Get(key));
}

void LocalizationLoader::StartLoading() {
    Localization::LoadDictionary(Localization::PreferredLanguage(), WhenFinished());
}

}  // namespace TalwickSdk
