// The fixture for tests that listen: the engine plays into the loopback device, and sounds are pure
// tones that can be told apart in the mix.
#pragma once

#include "engine/audio/audio_clip.h"
#include "tests/support/engine_test.h"

class ListeningTest : public EngineTest {
protected:
    /// A stretch of the output.
    struct Recording {
        std::vector<float> Samples;

        /// How loud the tone of that pitch is; 1 is a Tone at full volume.
        double Level(int hertz) const;
        float Peak() const;
    };

    ListeningTest();

    static Engine::Asset<Engine::AudioClip> Tone(int hertz, double seconds);
    /// Runs the game and the device side by side.
    Recording Listen(double seconds);
    /// A tenth of a second, once the device has smoothed over the last change.
    Recording ListenSettled();
};
