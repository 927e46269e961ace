// Plays the house's scripted scenes, one at a time, and holds the camera and the navigation bar still
// meanwhile. It lives with the game's scene and saves nothing.
#pragma once

#include <string>

#include "game/meta/renovation/sequence_segments.h"
#include "sdk/foundation/startup/singleton.h"

class MetaAnimationSequenceManager : public Singleton<MetaAnimationSequenceManager> {
public:
    /// Both with the sequence's id. The locks are released before the second.
    static inline Event<std::string> OnSequenceStarted;
    static inline Event<std::string> OnSequenceFinished;

    /// Refused, with a log line, while another is playing. An empty one finishes before this returns.
    void ExecuteSequence(const std::string& id, const MetaSequence& segments);
    bool IsPlayingSequence() const { return !currentSequenceId_.empty(); }

private:
    void Next();
    /// A dialog or a reward the player is looking at stays on top: the scene goes on, or ends, once
    /// nothing is in front of it. Whether it has to wait.
    bool WaitForTheDialogs();
    Routine GoOnWhenNothingIsInFront();
    /// The next segment, if it is of that kind.
    template <class Segment>
    std::shared_ptr<Segment> Take();
    /// The lines that come next; none if something else does.
    std::vector<NarratorConfig> TakeConversation();
    void Finish();

    MetaSequence currentSecuence_;
    std::size_t nextSegment_ = 0;
    std::string currentSequenceId_;
    RoutineHandle waitForDialogs_;
};
