/*
 * Makes sine tones and measures them again in what the loopback device renders. Tone and Level
 * share Phase and ToneAmplitude, which is what lets a level of 1 mean full volume.
 */
#include "tests/support/listening_test.h"

#include <complex>
#include <numbers>

#include "engine/audio/audio_output.h"

using namespace Engine;

namespace {

constexpr double ToneAmplitude = 0.25;

double Phase(int hertz, std::size_t frame) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / AudioOutput::LoopbackRate;
}

}  // namespace

ListeningTest::ListeningTest() {
    EXPECT_TRUE(AudioOutput::OpenLoopback());
}

Asset<AudioClip> ListeningTest::Tone(int hertz, double seconds) {
    AudioClip clip{AudioOutput::LoopbackRate, 2, {}};
    clip.Samples.resize(2 * std::lround(seconds * clip.SampleRate));
    for (std::size_t i = 0; i < clip.Samples.size(); ++i) {
        // Samples alternate left and right, so i / 2 gives both channels of a frame the same
        // phase.
        clip.Samples[i] =
            static_cast<std::int16_t>(ToneAmplitude * INT16_MAX * std::sin(Phase(hertz, i / 2)));
    }
    return {fmt::format("{} Hz for {} s", hertz, seconds), std::make_shared<AudioClip>(std::move(clip))};
}

ListeningTest::Recording ListeningTest::Listen(double seconds) {
    Recording recording;
    for (auto frames = std::lround(seconds / Runtime::FrameSeconds); frames > 0; --frames) {
        std::ranges::copy(AudioOutput::Render(Runtime::FrameSeconds), std::back_inserter(recording.Samples));
        // A paused game gets no frames, but the device is still rendered, so the recording keeps
        // its full length.
        if (!Game().IsPaused()) Frames();
    }
    return recording;
}

ListeningTest::Recording ListeningTest::ListenSettled() {
    Listen(0.05);
    return Listen(0.1);
}

// Correlates the left channel with the pitch. A sine of amplitude 0.25 sums to about 0.125 per
// frame; doubled and divided by 0.25, that is 1. Other tones cancel out when the recording holds
// whole cycles of both. It needs at least one frame.
double ListeningTest::Recording::Level(int hertz) const {
    const std::size_t frames = Samples.size() / 2;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        sum += std::polar(1.0, Phase(hertz, frame)) * static_cast<double>(Samples[2 * frame]);
    }
    return 2 * std::abs(sum) / static_cast<double>(frames) / ToneAmplitude;
}

float ListeningTest::Recording::Peak() const {
    // The projection only picks the sample, which keeps its sign, hence the outer abs. Samples
    // must not be empty.
    return std::abs(std::ranges::max(Samples, {}, [](float sample) { return std::abs(sample); }));
}
