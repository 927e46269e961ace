/*
 * Holds events back as lists of texts and hands them out again in the order they came. Enqueue
 * fills a record taken from the pool, and Dequeue returns the oldest record to the pool while the
 * caller reads it. Neither touches the store, so a change lasts beyond the run only after Save.
 */
#include "analytics/modules/core/event_queue.h"

#include "analytics/modules/tracking/stored_json.h"
#include "analytics/modules/tracking/value_text.h"

namespace QModules::Analytics {
namespace {

constexpr const char* QueueKey = "Analytics_Events_To_Track";

}  // namespace

// Old names are read first, so that a current name has the last word. Writing uses the current
// names alone.
void TrackEventCacheData::Describe(Fields& fields) {
    // The names that earlier versions stored.
    if (fields.IsReading()) {
        fields("eventDataKeys", eventDataKeys_);
        fields("eventDataValues", eventDataValues_);
        fields("userDataKeys", userDataKeys_);
        fields("userDataValues", userDataValues_);
    }
    fields("eventName", eventName);
    fields("m_eventDataKeys", eventDataKeys_);
    fields("m_eventDataValues", eventDataValues_);
    fields("m_userDataKeys", userDataKeys_);
    fields("m_userDataValues", userDataValues_);
    fields("endPoint", endPoint);
}

// A record from the pool may still hold an earlier event, so all six fields have to be set here.
void TrackEventCacheData::Fill(const std::string& name, const Properties& eventData,
                               const Properties& userData, ETrackingEndpoint to) {
    eventName = name;
    endPoint = to;
    SplitIntoTexts(eventData, eventDataKeys_, eventDataValues_);
    SplitIntoTexts(userData, userDataKeys_, userDataValues_);
}

void TrackEventCacheData::Unpack(Properties& eventData, Properties& userData) const {
    eventData.clear();
    userData.clear();
    AddFromTexts(eventData, eventDataKeys_, eventDataValues_);
    AddFromTexts(userData, userDataKeys_, userDataValues_);
}

TrackEventCacheDataQueue TrackEventCacheDataQueue::Load() {
    TrackEventCacheDataQueue queue;
    // A failed read can leave some records half filled, so the whole list is dropped.
    if (!StoredJson::Read(QueueKey, queue)) queue.data_.clear();
    return queue;
}

void TrackEventCacheDataQueue::Save() const {
    StoredJson::Write(QueueKey, *this);
    Platform::Preferences::Save();
}

void TrackEventCacheDataQueue::Describe(Fields& fields) {
    fields("m_data", data_);
}

void TrackEventCacheDataQueue::Enqueue(const std::string& eventName, const Properties& eventData,
                                       const Properties& userData, ETrackingEndpoint endPoint) {
    if (pool_.empty()) pool_.emplace_back();
    data_.push_back(std::move(pool_.back()));
    pool_.pop_back();
    data_.back().Fill(eventName, eventData, userData, endPoint);
}

// The queue must not be empty, because front() has no element to give then. With A and B waiting,
// A moves to the pool and B is left; the next Enqueue takes A's record over, which is why the
// reference does not outlast it.
const TrackEventCacheData& TrackEventCacheDataQueue::Dequeue() {
    pool_.push_back(std::move(data_.front()));
    data_.erase(data_.begin());
    return pool_.back();
}

}  // namespace QModules::Analytics
