/*
 * Forwards each button's press to the manager that does the work. Describe exposes the methods by
 * name as operations, and both managers must exist by the time a button is pressed.
 */
#include "sdk/economy/views/action_buttons.h"

#include "engine/core/fields.h"
#include "sdk/economy/levels/soft_reset_manager.h"
#include "sdk/economy/production/resource_generation_manager.h"

namespace TalwickSdk {

void TimewarpButton::Describe(Fields& fields) {
    fields("Duration", Duration);
    fields.Operation("ApplyTimewarp", this, &TimewarpButton::ApplyTimewarp);
}

void TimewarpButton::ApplyTimewarp() {
    ResourceGenerationManager::Instance()->ApplyTimewarp(Duration, true);
}

void SoftResetButton::Describe(Fields& fields) {
    fields.Operation("SoftReset", this, &SoftResetButton::SoftReset);
}

void SoftResetButton::SoftReset() {
    SoftResetManager::Instance()->SoftReset(true);
}

}  // namespace TalwickSdk
