#include "sdk/presentation/console/cheats_manager.h"

#include <numeric>

#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/render/markup.h"
#include "engine/scene/scene.h"
#include "sdk/presentation/console/cheats_dialog.h"

namespace TalwickSdk {

namespace {

constexpr std::size_t LinesKept = 100;
constexpr std::size_t LongestLine = 400;
constexpr float SwipeLength = 500;

std::string_view LabelOf(LogType type) {
    if (type == LogType::Error) return "<color=red>[Error]</color>";
    if (type == LogType::Warning) return "<color=yellow>[Warning]</color>";
    return "<color=#00ffff>[Log]</color>";
}

/// The coloured class name that opens a LogHelper line is kept; all else is shown as it was written.
std::string AsMarkup(std::string_view text) {
    constexpr std::string_view PrefixEnd = "</color> :: ";
    const std::size_t end = text.find(PrefixEnd);
    const bool hasPrefix =
        text.starts_with("<color=") && end != std::string_view::npos && text.find('<', 1) == end;
    const std::size_t start = hasPrefix ? end + PrefixEnd.size() : 0;
    return std::string(text.substr(0, start)) + EscapeMarkup(text.substr(start, LongestLine));
}

}  // namespace

void CheatsManager::Describe(Fields& fields) {
    fields("CheatsDialogAsset", CheatsDialogAsset);
}

void CheatsManager::OnEnable() {
    WhileEnabled(Engine::Log::OnMessage, &CheatsManager::Collect);
}

void CheatsManager::OnUpdate() {
    if (open_) return;
    if (Input::TypedText() == "º" || Input::IsKeyHeld(Key::BackQuote) ||
        gesture_.GestureDestected(SwipeLength)) {
        OpenConsole();
    }
}

void CheatsManager::OpenConsole() {
    if (!cheatsDialog_) MakeDialog();
    if (!cheatsDialog_) return;
    open_ = true;
    cheatsDialog_->SetActive(true);
}

void CheatsManager::MakeDialog() {
    cheatsDialog_ = Instantiate(CheatsDialogAsset, &Owner(), /*active=*/false);
    if (auto* dialog = cheatsDialog_ ? cheatsDialog_->Get<CheatsDialog>() : nullptr) dialog->Initialize();
}

void CheatsManager::CloseConsole() {
    open_ = false;
    if (cheatsDialog_) cheatsDialog_->SetActive(false);
}

void CheatsManager::Collect(const LogMessage& message) {
    std::string line = fmt::format("\n {}: {}", LabelOf(message.Type), AsMarkup(message.Text));
    if (message.Type == LogType::Exception) line += "\n" + EscapeMarkup(message.StackTrace);
    log_.push_back(std::move(line));
    if (log_.size() > LinesKept) log_.pop_front();
}

std::string CheatsManager::Log() const {
    return std::accumulate(log_.begin(), log_.end(), std::string());
}

}  // namespace TalwickSdk
