// Events that a server has not yet taken, oldest first, in batches of one file each: adding an event
// rewrites only the open batch, however long the server has been away. It reads what earlier runs left.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/json.h"
#include "platform/telemetry/deferred_writer.h"

namespace Platform {

class EventBacklog final : public DeferredWriter {
public:
    using BatchId = std::int64_t;

    static constexpr std::size_t BatchSize = 90;
    /// Beyond this the oldest batch is given up.
    static constexpr std::size_t MostEvents = 6000;

    explicit EventBacklog(std::string folder);

    /// A batch that this fills is closed.
    void Add(Engine::Json event);
    /// Later events go to a new batch.
    void CloseBatch();

    bool HasClosedBatch() const { return !batches_.empty() && Oldest() != open_; }
    BatchId Oldest() const { return batches_.begin()->first; }
    const Engine::Json::Array& Events(BatchId batch) const { return batches_.at(batch); }

    /// Both allow for a batch that has been given up meanwhile.
    void Remove(BatchId batch);
    /// Removes the events at these positions, and says whether there was one.
    bool RemoveEvents(BatchId batch, const std::set<std::int64_t>& positions);

private:
    void Load(const std::string& name);
    void Touch(BatchId batch);
    std::size_t Count() const;
    std::string FileOf(BatchId batch) const;
    WriteResult Write() override;

    std::string folder_;
    std::map<BatchId, Engine::Json::Array> batches_;
    BatchId open_ = 0;
    /// Batches whose file is out of date.
    std::set<BatchId> unsaved_;
};

}  // namespace Platform
