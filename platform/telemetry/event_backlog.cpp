/*
 * Keeps batches in a map ordered by id and mirrors each in its own file. Changes go to memory
 * first and note the batch in unsaved_; Write then brings those files up to date, deleting the
 * file of a batch that is no longer in the map. open_ is the id that takes new events and lies
 * above all loaded ones, so what earlier runs left counts as closed.
 */
#include "platform/telemetry/event_backlog.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Platform {

using Engine::Json;

EventBacklog::EventBacklog(std::string folder) : folder_(std::move(folder)) {
    for (const std::string& name : Storage::ListFiles(folder_)) Load(name);
}

void EventBacklog::Load(const std::string& name) {
    const auto batch = Engine::ParseNumber<std::uint32_t>(name.substr(0, name.find('.')));
    // Only names that FileOf would produce count: "7.json" parses as 7 but is not "00000007.json".
    if (!batch || folder_ + '/' + name != FileOf(*batch)) return;
    // Raised before the read, so a file that cannot be read is not overwritten by a new batch of
    // the same number.
    open_ = std::max(open_, BatchId{*batch} + 1);
    const auto text = Storage::ReadFile(FileOf(*batch));
    if (!text) return;
    try {
        batches_.emplace(*batch, Json::Parse(*text).AsArray());
    } catch (const Engine::JsonError& failure) {
        Engine::Log::Warning("Dropping the events in {}: {}", FileOf(*batch), failure.what());
        // The batch is not in the map, so the next Write deletes its file.
        Touch(*batch);
    }
}

void EventBacklog::Add(Json event) {
    Json::Array& events = batches_[open_];
    events.push_back(std::move(event));
    Touch(open_);
    if (events.size() >= BatchSize) CloseBatch();
    while (Count() > MostEvents) Remove(Oldest());
}

void EventBacklog::CloseBatch() {
    // An id without events stays open, so closing twice skips no number.
    if (batches_.contains(open_)) ++open_;
}

// The last answers of a run arrive after its quit hooks, so both write at once.
void EventBacklog::Remove(BatchId batch) {
    batches_.erase(batch);
    Touch(batch);
    WriteIfChanged();
}

bool EventBacklog::RemoveEvents(BatchId batch, const std::set<std::int64_t>& positions) {
    const auto found = batches_.find(batch);
    if (found == batches_.end()) return false;
    Json::Array& events = found->second;
    const std::size_t before = events.size();
    // From the back, so that an erase does not shift positions still to come: for {1, 3}, 3 goes
    // first.
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        if (*position >= 0 && *position < std::ssize(events)) events.erase(events.begin() + *position);
    }
    const bool removed = events.size() < before;
    if (events.empty()) batches_.erase(found);
    Touch(batch);
    WriteIfChanged();
    return removed;
}

void EventBacklog::Touch(BatchId batch) {
    unsaved_.insert(batch);
    MarkChanged();
}

std::size_t EventBacklog::Count() const {
    std::size_t count = 0;
    for (const auto& [batch, events] : batches_) count += events.size();
    return count;
}

std::string EventBacklog::FileOf(BatchId batch) const {
    return fmt::format("{}/{:08}.json", folder_, batch);
}

WriteResult EventBacklog::Write() {
    while (!unsaved_.empty()) {
        const BatchId batch = *unsaved_.begin();
        WriteResult result = batches_.contains(batch)
                                 ? Storage::WriteFile(FileOf(batch), Json(Events(batch)).Dump())
                                 : Storage::RemoveFile(FileOf(batch));
        // This batch and those after it stay in unsaved_ for the next Write.
        if (!result) return result;
        unsaved_.erase(batch);
    }
    return {};
}

}  // namespace Platform
