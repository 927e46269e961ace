/*
 * Maps catalogue definitions and their drops to named fields, and gives items their identity. Each
 * derived Describe calls its parent's first, so a record carries the fields of its whole class
 * chain.
 */
#include "sdk/economy/items/item_models.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "sdk/economy/modifiers/gameplay_modifiers.h"

namespace TalwickSdk {

// Pure virtual, yet it needs this body, because the destructors of derived classes call it.
DropableModel::~DropableModel() = default;

void DropableModel::Describe(Fields& fields) {
    fields("Weight", Weight);
    fields("Amount", Amount);
}

void DropableCurrencyModel::Describe(Fields& fields) {
    DropableModel::Describe(fields);
    fields("CurrencyKey", CurrencyKey);
}

void DropableItemModel::Describe(Fields& fields) {
    DropableModel::Describe(fields);
    fields("ItemName", ItemName);
}

void GachableItemModel::Describe(Fields& fields) {
    // Brings in Weight, Amount and ItemName through two levels; without this call they would be
    // neither read nor written.
    DropableItemModel::Describe(fields);
    fields("Value", Value);
}

bool BaseItemModel::operator==(const BaseItemModel& other) const {
    // Compares the dynamic classes, so a bundle and a droptable both named "Chest" differ,
    // whatever their Type says. Other fields are ignored.
    return typeid(*this) == typeid(other) && ItemName == other.ItemName;
}

std::size_t BaseItemModel::Hash() const {
    // Equal items have equal names and so equal hashes. Items of different classes that share a
    // name collide, and operator== tells them apart.
    return std::hash<std::string>{}(ItemName);
}

std::string BaseItemModel::ToString() const {
    return fmt::format("ItemName: {} Type: {}", ItemName, Type);
}

void BaseItemModel::Describe(Fields& fields) {
    fields("ItemName", ItemName);
    // A value read here replaces the label that the constructor set, but the object's class stays
    // the same.
    fields("Type", Type);
    fields("IsStackable", IsStackable);
    fields("Class", Class);
    fields("SpriteKey", SpriteKey);
    fields("LocalizationKey", LocalizationKey);
    fields("Data", Data);
}

void BundleItemModel::Describe(Fields& fields) {
    BaseItemModel::Describe(fields);
    fields("Items", Items);
    // Dropped on reading, so code that walks the drops meets no null from the record.
    if (fields.IsReading()) std::erase(Items, nullptr);
}

void DroptableItemModel::Describe(Fields& fields) {
    BaseItemModel::Describe(fields);
    fields("Items", Items);
    if (fields.IsReading()) std::erase(Items, nullptr);
}

void GachaItemModel::Describe(Fields& fields) {
    BaseItemModel::Describe(fields);
    fields("TotalValue", TotalValue);
    fields("Items", Items);
    if (fields.IsReading()) std::erase(Items, nullptr);
}

void GameplayModifierItemModel::Describe(Fields& fields) {
    BaseItemModel::Describe(fields);
    fields("Modifiers", Modifiers);
}

void SubscriptionItemModel::Describe(Fields& fields) {
    BaseItemModel::Describe(fields);
    // Both lists are optional, so an absent list can be told from an empty one.
    fields("Items", Items);
    fields("FirstTimeItems", FirstTimeItems);
    fields("Frequency", Frequency);
}

}  // namespace TalwickSdk
