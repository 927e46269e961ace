// Events that wait for the install attribution, kept in the preference store across runs. The analytics
// module owns the queue. Every value waits as its text, and comes out as text.
#pragma once

#include <string>
#include <vector>

#include "analytics/modules/tracking/tracker.h"

namespace QModules::Analytics {

class TrackEventCacheData {
public:
    std::string eventName;
    ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE;

    void Describe(Fields& fields);

    void Fill(const std::string& name, const Properties& eventData, const Properties& userData,
              ETrackingEndpoint to);
    /// Replaces what the maps hold.
    void Unpack(Properties& eventData, Properties& userData) const;

private:
    std::vector<std::string> eventDataKeys_;
    std::vector<std::string> eventDataValues_;
    std::vector<std::string> userDataKeys_;
    std::vector<std::string> userDataValues_;
};

class TrackEventCacheDataQueue {
public:
    /// Empty when nothing readable is stored.
    static TrackEventCacheDataQueue Load();
    /// Also flushes the preference store.
    void Save() const;

    void Describe(Fields& fields);

    bool IsEmpty() const { return data_.empty(); }
    void Enqueue(const std::string& eventName, const Properties& eventData, const Properties& userData,
                 ETrackingEndpoint endPoint);
    /// The oldest record, which is good until the queue next changes.
    const TrackEventCacheData& Dequeue();

private:
    std::vector<TrackEventCacheData> data_;
    /// Spent records, whose lists are used again.
    std::vector<TrackEventCacheData> pool_;
};

}  // namespace QModules::Analytics
