/*
 * Plays pure tones through audio sources and checks how loud each frequency is heard and which
 * position the source reports. Listening is also what moves a playing source on, so the expected
 * positions are sums of the stretches listened to since Play. The last test leaves the listening
 * fixture and plays without a sound device, in a child process that reports through its error
 * output.
 */
#include "engine/audio/audio_source.h"

#include <cstdlib>

#include "engine/audio/audio_output.h"
#include "tests/support/listening_test.h"

using namespace Engine;

namespace {

constexpr int Pitch = 440;
constexpr double Close = 0.02;

class AudioSourceTest : public ListeningTest {
protected:
    AudioSource& MakeSource(double seconds) {
        auto& source = Make<AudioSource>();
        source.SetClip(Tone(Pitch, seconds));
        return source;
    }
    // Listening takes time: a playing source moves on by about 0.15 s with each call, which the
    // position checks count in.
    double Heard() { return ListenSettled().Level(Pitch); }
};

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteIsSeparate) {
    auto& source = MakeSource(5);
    source.Play();
    // NaN compares false with everything, so a plain clamp would let it through; here it has to
    // end as silence. The 0.5 comes last because the mute checks below rely on it.
    for (const auto& [volume, heard] : {std::pair{2.0F, 1.0}, {-1.0F, 0.0}, {NAN, 0.0}, {0.5F, 0.5}}) {
        source.SetVolume(volume);
        EXPECT_NEAR(Heard(), heard, Close) << volume;
    }
    source.SetMuted(true);
    EXPECT_NEAR(Heard(), 0, Close);
    EXPECT_TRUE(source.IsPlaying());
    source.SetMuted(false);
    EXPECT_NEAR(Heard(), 0.5, Close);
}

TEST_F(AudioSourceTest, BeginsWhereItWasPutAndEndsAtExactlyZero) {
    auto& source = MakeSource(1);
    source.SetPosition(0.7F);
    EXPECT_EQ(source.Position(), 0);
    source.Play();
    EXPECT_NEAR(Heard(), 1, Close);
    EXPECT_NEAR(source.Position(), 0.85, Close);

    // 0.85 + 0.2 runs past the end of the 1 s clip, so the source stops at zero, and the next Play
    // starts there and not at 0.7.
    Listen(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);
    EXPECT_NEAR(Heard(), 0, Close);

    source.Play();
    EXPECT_GT(source.Position(), 0);
    EXPECT_LT(source.Position(), Close);
}

TEST_F(AudioSourceTest, LoopsWithoutAGapUntilDeactivated) {
    auto& source = MakeSource(0.25);
    source.SetLoop(true);
    source.Play();
    // 1.1 s is four whole turns of the 0.25 s clip and 0.1 s of a fifth.
    EXPECT_NEAR(Listen(1.1).Level(Pitch), 1, Close);
    EXPECT_NEAR(source.Position(), 0.1, Close);

    source.Owner().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(Heard(), 0, Close);
}

TEST_F(AudioSourceTest, PausingTheApplicationSilencesItAndResumesOnlyWhatPlayed) {
    auto& playing = MakeSource(1);
    auto& held = Make<AudioSource>();
    held.SetClip(Tone(2 * Pitch, 1));
    playing.Play();
    held.Play();
    Listen(0.2);
    held.Pause();

    Game().Pause();
    Listen(0.05);
    EXPECT_LT(Listen(2).Peak(), 0.001);
    // Neither the 600 s away nor the time listened to while paused counts: 0.2 + 0.15 gives 0.35.
    Game().Resume(600);
    const Recording after = ListenSettled();
    EXPECT_NEAR(after.Level(Pitch), 1, Close);
    EXPECT_NEAR(after.Level(2 * Pitch), 0, Close);
    EXPECT_NEAR(playing.Position(), 0.35, Close);

    held.Resume();
    EXPECT_NEAR(ListenSettled().Level(2 * Pitch), 1, Close);
    EXPECT_NEAR(held.Position(), 0.35, Close);
}

using SilentGameTest = EngineTest;

TEST_F(SilentGameTest, AMissingDeviceIsOneWarningAndSoundsStillRunTheirCourse) {
    // The audio library picks its drivers once per process, so this takes a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Variables set in the child process are lost to the parent, so the results are printed for
    // EXPECT_EXIT to match. Subscribing before OpenSpeakers gets its warning counted.
    const auto playWithoutDrivers = [this] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        int lines = 0;
        Log::OnMessage.Subscribe(this, [&] { ++lines; });
        const bool opened = AudioOutput::OpenSpeakers();

        auto& source = Make<AudioSource>();
        source.SetClip(Assets::Require<AudioClip>("upgrade"));
        source.Play();
        Wait(source.Length() - 0.1);
        const bool played = source.IsPlaying() && source.Position() > source.Length() - 0.2;
        Wait(0.2);
        fmt::print(stderr, "opened {}, lines {}, played {}, ended {}", opened, lines, played,
                   !source.IsPlaying());
        std::_Exit(0);
    };
    EXPECT_EXIT(playWithoutDrivers(), testing::ExitedWithCode(0),
                "opened false, lines 1, played true, ended true");
}

}  // namespace
