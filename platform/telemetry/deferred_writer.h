// Base of what changes many times in a frame and should reach the disk once: it is written at the end of
// the frame, and on a pause or a quit, after which no frame may come.
#pragma once

#include "engine/core/object.h"
#include "platform/storage/storage.h"

namespace Platform {

class DeferredWriter : public Engine::Object {
protected:
    DeferredWriter();

    void MarkChanged() { changed_ = true; }
    void WriteIfChanged();
    /// A failure is one warning, and the next change tries again.
    virtual WriteResult Write() = 0;

private:
    bool changed_ = false;
    bool failing_ = false;
};

}  // namespace Platform
