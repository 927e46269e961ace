// Small operations that the floor and the meta game share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/prelude.h"

namespace Engine {
class Transform;
}

namespace TalwickSdk {
class ErrorReportManager;
class ProgressBar;
}  // namespace TalwickSdk

/// The colours of the four rarities.
namespace ColorHelper {
Color GetCommon();
Color GetRare();
Color GetEpic();
Color GetLegendary();
}  // namespace ColorHelper

namespace StringExtension {
/// The text between colour tags. `hex` is six digits, and a colour's alpha is dropped.
std::string Color(std::string_view text, std::string_view hex);
std::string Color(std::string_view text, Engine::Color color);
}  // namespace StringExtension

namespace ProgressBarExtension {
/// Moves the slider to current / total. `onUpdate` hears every step, or the one value without `animate`.
void UpdateValues(ProgressBar* bar, double current, double total, bool animate, bool independentTimeScale,
                  float delay, std::function<void(float)> onUpdate = {});
}  // namespace ProgressBarExtension

/// False for no transform.
namespace TransformExtension {
bool SetScaleToOne(Transform* transform, bool debugWarning = false);
bool SetScaleTo(Transform* transform, Vec2 scale, bool debugWarning = false);
}  // namespace TransformExtension

/// A log line that is also a breadcrumb of the error report.
namespace ErrorReportManagerExtension {
void Log(ErrorReportManager* manager, const std::string& message);
void LogWarning(ErrorReportManager* manager, const std::string& message);
void LogError(ErrorReportManager* manager, const std::string& message);
}  // namespace ErrorReportManagerExtension
