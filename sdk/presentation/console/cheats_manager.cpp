/*
 * Opens the console dialog on demand and keeps the recent log as ready-made markup. While the
 * console is closed, each update looks for the opening input; the first opening makes the dialog,
 * and later ones only activate it. Separately, each logged message is labelled, cleared of foreign
 * markup and queued, and Log() joins the queue when asked. The polling stops while open_ is set,
 * so that flag changes only once there is a dialog to show.
 */
#include "sdk/presentation/console/cheats_manager.h"

#include <numeric>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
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

/// Whether a tag opens a colour that the view knows.
bool OpensColour(std::string_view tag) {
    constexpr std::string_view Opening = "<color=";
    if (!tag.starts_with(Opening)) return false;
    // The tag must end in its closing bracket, as AsMarkup cuts it; that character is dropped
    // here.
    std::string_view value = Trim(tag.substr(Opening.size(), tag.size() - Opening.size() - 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return Color::Parse(value).has_value();
}

/// Colours that open and close within the line are kept, as in LogHelper's lines; every other tag, and
/// whatever else would change the view's markup, is shown as it was written.
std::string AsMarkup(std::string_view text) {
    struct Tag {
        std::size_t Start;
        std::size_t End;
        bool Kept = false;
    };
    // Cutting comes before matching, so a colour whose closing tag falls beyond the limit is shown
    // as text and cannot run into later lines.
    text = text.substr(0, LongestLine);
    std::vector<Tag> tags;
    std::vector<std::size_t> open;
    for (std::size_t start = text.find('<'); start != std::string_view::npos;
         start = text.find('<', start + 1)) {
        const std::size_t end = text.find_first_of("<>", start + 1);
        // With no closing bracket, or another opening one before it, this bracket is plain text.
        if (end == std::string_view::npos || text[end] != '>') continue;
        const std::string_view tag = text.substr(start, end - start + 1);
        tags.push_back({start, end + 1});
        if (OpensColour(tag)) {
            open.push_back(tags.size() - 1);
        } else if (tag == "</color>" && !open.empty()) {
            // A closing tag pairs with the latest open colour: after red, blue and one closing
            // tag, blue is kept and red is shown as text.
            tags[open.back()].Kept = tags.back().Kept = true;
            open.pop_back();
        }
    }

    std::string markup;
    std::size_t done = 0;
    for (const Tag& tag : tags) {
        if (!tag.Kept) continue;
        markup += EscapeMarkup(text.substr(done, tag.Start - done));
        markup += text.substr(tag.Start, tag.End - tag.Start);
        done = tag.End;
    }
    return markup + EscapeMarkup(text.substr(done));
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
    // After a failure open_ is still false, and the next attempt tries to make the dialog again.
    if (!cheatsDialog_) return;
    open_ = true;
    cheatsDialog_->SetActive(true);
}

void CheatsManager::MakeDialog() {
    // Made inactive, so that Initialize has run before OpenConsole activates it.
    cheatsDialog_ = Instantiate(CheatsDialogAsset, &Owner(), /*active=*/false);
    if (auto* dialog = cheatsDialog_ ? cheatsDialog_->Get<CheatsDialog>() : nullptr) dialog->Initialize();
}

void CheatsManager::CloseConsole() {
    open_ = false;
    if (cheatsDialog_) cheatsDialog_->SetActive(false);
}

void CheatsManager::Collect(const LogMessage& message) {
    std::string line = fmt::format("\n {}: {}", LabelOf(message.Type), AsMarkup(message.Text));
    // The stack trace is escaped whole and is not held to LongestLine.
    if (message.Type == LogType::Exception) line += "\n" + EscapeMarkup(message.StackTrace);
    log_.push_back(std::move(line));
    // Each call adds one entry, so dropping one is enough: the 101st pushes out the first.
    if (log_.size() > LinesKept) log_.pop_front();
}

std::string CheatsManager::Log() const {
    return std::accumulate(log_.begin(), log_.end(), std::string());
}

}  // namespace TalwickSdk
