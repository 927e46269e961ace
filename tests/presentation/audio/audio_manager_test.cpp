/*
 * Plays requests through the static AudioManager calls and judges the result by listening to a
 * loopback output, where a tone's level at its own frequency shows how loudly that sound is heard.
 * The SoundTest fixture builds one manager and one group from generated tones; requests name a
 * sound, and the enabled group with the matching id answers. Bus state passes through Preferences,
 * so tests of what is remembered save, restart and build the scene anew. The last two tests use
 * the game's own sounds instead.
 */
#include "sdk/presentation/audio/audio_manager.h"

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "sdk/presentation/audio/audio_action.h"
#include "sdk/presentation/audio/audio_element.h"
#include "sdk/presentation/audio/audio_events.h"
#include "sdk/presentation/audio/audio_group.h"
#include "tests/support/listening_test.h"

using namespace TalwickSdk;
using enum AudioBusEnum;
using testing::ElementsAre;

namespace {

// The frequencies must differ, since a recording tells the sounds apart by them alone.
constexpr int Click = 1000;
constexpr int Calm = 300;
constexpr int Brisk = 600;
// Serves as the tolerance both for levels and for playback positions in seconds.
constexpr double Close = 0.03;

/// A manager, and a group 0 with the effect "click" and the music "calm" and "brisk", each 4 s long.
class SoundTest : public ListeningTest {
protected:
    SoundTest() { SetUpScene(); }

    // Kept out of the constructor because a restart needs it again; it rebinds both references to
    // the new objects.
    void SetUpScene() {
        manager_ = &Make<AudioManager>();
        group_ = &MakeGroup(0);
    }

    static AudioGroup& MakeGroup(int id) {
        GameObject& object = GameObject::Create("Group");
        // Inactive until the id, the lists and the playlist are filled, so the group is first
        // enabled with complete data.
        object.SetActive(false);
        auto& group = object.Add<AudioGroup>();
        group.Id = id;
        group.OneMusicAtATime = true;
        group.Sfxs = {AddElement(object, "click", SFX, Click)};
        group.Music = {AddElement(object, "calm", MUSIC, Calm), AddElement(object, "brisk", MUSIC, Brisk)};
        // The playlist holds the same elements as the music list, so it runs calm and then brisk.
        group.GroupPlaylist->Elements = group.Music;
        object.SetActive(true);
        return group;
    }

    static AudioElement* AddElement(GameObject& parent, const std::string& name, AudioBusEnum bus,
                                    int hertz) {
        auto& element = GameObject::Create(name, &parent).Add<AudioElement>();
        element.Name = name;
        element.Bus = bus;
        element.Source = &element.Owner().Add<AudioSource>();
        element.Source->SetClip(Tone(hertz, 4));
        return &element;
    }

    // The order matters: the files are copied before the restart and mounted before the scene is
    // set up, so that the new manager can find the saved bus states.
    void RestartWithSamePreferences() {
        Platform::Preferences::Save();
        const auto files = Platform::Storage::Files();
        Restart();
        Platform::Storage::Mount(files);
        AudioOutput::OpenLoopback();
        SetUpScene();
    }

    AudioSource& SourceOf(const std::string& name) const { return *group_->FindAudio(name)->Source; }

    /// Listens for the levels of click, calm and brisk.
    void ExpectHeard(double click, double calm, double brisk) {
        const Recording heard = ListenSettled();
        EXPECT_THAT((std::array{heard.Level(Click), heard.Level(Calm), heard.Level(Brisk)}),
                    testing::Pointwise(testing::DoubleNear(Close), std::array{click, calm, brisk}));
    }

    Ref<AudioManager> manager_;
    Ref<AudioGroup> group_;
};

TEST_F(SoundTest, MutingABusSilencesItAndIsRememberedOnlyWhenSaved) {
    // The second argument decides whether the state is saved. MUSIC is muted with true and stays
    // silent after the restart, while SFX, muted with false, is heard again.
    manager_->MuteBus(MUSIC, true);
    AudioManager::Play("click");
    AudioManager::PlayWithFadeIn("calm", 0, 0.01F, true);
    ExpectHeard(1, 0, 0);
    manager_->MuteBus(SFX, false);
    ExpectHeard(0, 0, 0);

    RestartWithSamePreferences();
    AudioManager::Play("click");
    AudioManager::Play("calm");
    ExpectHeard(1, 0, 0);
    // Calm was played while its bus was muted and is heard now without a new request, so muting
    // silences a sound but does not stop it.
    manager_->UnmuteBus(MUSIC, true);
    ExpectHeard(1, 1, 0);

    // A stored 2 reads as off, so it is not enough for the value to be nonzero. Music is on
    // because the unmuting above was saved.
    Platform::Preferences::SetInt("SfxBusOn", 2);
    RestartWithSamePreferences();
    EXPECT_TRUE(manager_->MusicBusOn());
    EXPECT_FALSE(manager_->SfxBusOn());
}

TEST_F(SoundTest, ACrossfadeIsHeardEvenWhileGameTimeStandsStill) {
    AudioManager::Play("calm", true);
    Time::SetScale(0);
    AudioManager::PlayWithCrossfade("brisk", true, 0, 1);

    // With game time at scale 0, the two recordings cover about the first 0.6 s of a 1 s fade:
    // calm must fall and brisk rise from one to the other, with both still audible.
    const Recording early = Listen(0.3);
    const Recording late = Listen(0.3);
    EXPECT_GT(early.Level(Calm), late.Level(Calm) + 0.2);
    EXPECT_GT(late.Level(Brisk), early.Level(Brisk) + 0.2);
    EXPECT_GT(late.Level(Calm), 0.1);
    EXPECT_GT(early.Level(Brisk), 0.1);

    // 0.3 + 0.3 + 0.5 = 1.1 s after the request the fade is over, and calm must also have left the
    // current music.
    Listen(0.5);
    ExpectHeard(0, 0, 1);
    EXPECT_THAT(group_->GetCurrentMusic(), ElementsAre(group_->FindAudio("brisk")));
}

TEST_F(SoundTest, MusicReplacesMusicButNotEffectsAndAPlayCancelsAFadeOut) {
    AudioManager::Play("click");
    AudioManager::Play("calm");
    // The fade-out is requested before brisk plays. If Play left it running, brisk would be fading
    // away when the test listens. The capital in the next request shows that case does not matter.
    AudioManager::StopWithFadeOut("brisk", 0, 0.1F);
    AudioManager::Play("Brisk");
    ExpectHeard(1, 0, 1);
}

TEST_F(SoundTest, VolumeIsTheElementsOrTheCustomOneTimesTheBuses) {
    group_->FindAudio("click")->Volume = 0.8F;
    manager_->SfxBusVolume = 0.5F;
    // A custom volume of 0 means none, so the element's own counts: 0.8 * 0.5 = 0.4. Otherwise the
    // custom one replaces it: 0.4 * 0.5 = 0.2 and 2.0 * 0.5 = 1.0.
    for (const auto& [custom, heard] : {std::pair{0.0F, 0.4}, {0.4F, 0.2}, {2.0F, 1.0}}) {
        AudioManager::PlayCustomVolume("click", custom);
        ExpectHeard(heard, 0, 0);
    }
    manager_->SfxBusVolume = 0.25F;
    // Brings the new bus volume to the click already playing. The result is 0.8 * 0.25 = 0.2, not
    // 2.0 * 0.25 = 0.5, so the update goes back to the element's own volume.
    AudioEvents::UpdateBusVolume();
    ExpectHeard(0.2, 0, 0);
}

TEST_F(SoundTest, ATargetedSoundFollowsTheListenerUntilTheNextPlainPlay) {
    Transform& listener = GameObject::Create("Listener").GetTransform();
    listener.SetPosition({3, 4});
    AudioManager::PlayTargetVolume("click", {&group_->GetTransform(), &listener, {}, 10});
    // The listener at (3, 4) is 5 away and the range is 10, which gives 1 - 5 / 10 = 0.5. At (0,
    // 12) it is out of range and hears nothing.
    EXPECT_FLOAT_EQ(SourceOf("click").Volume(), 0.5F);
    listener.SetPosition({0, 12});
    ExpectHeard(0, 0, 0);
    // The listener is still 12 away, so full volume shows that a plain play drops the target.
    AudioManager::Play("click");
    ExpectHeard(1, 0, 0);
}

TEST_F(SoundTest, OnlyTheEnabledGroupWithTheRequestsIdAnswers) {
    // Both groups hold the same names, so the id alone decides which one plays.
    AudioGroup& other = MakeGroup(1);
    AudioManager::Play("click", false, 1);
    EXPECT_TRUE(other.Sfxs[0]->Source->IsPlaying());
    EXPECT_FALSE(SourceOf("click").IsPlaying());

    other.SetEnabled(false);
    AudioManager::Play("calm", false, 1);
    EXPECT_THAT(other.GetCurrentMusic(), testing::IsEmpty());
    // The disabled group is left out of the lookup as well.
    EXPECT_THAT(manager_->GetAudioElements("Calm"), ElementsAre(group_->Music[0].Get()));

    // Stopping an unknown name is silent, whereas playing one is logged.
    AudioManager::Stop("Nothing");
    EXPECT_FALSE(Logged("Nothing"));
    AudioManager::Play("Nothing");
    EXPECT_TRUE(Logged("Audio \"Nothing\" not found"));
}

TEST_F(SoundTest, APlaylistRepeatsAfterEachTrimmedDuration) {
    AudioElement& calm = *group_->Music[0];
    AudioElement& brisk = *group_->Music[1];
    // 75 % of 4 s is cut from the start, so calm begins at 3 s and lasts 1 s; after 0.5 s it
    // stands at 3.5. Brisk's trims add up to 100 %, so it plays all 4 s, from 1 s to 5 s, and calm
    // is back by 5.2 s.
    calm.TrimStartPercentage = 75;
    brisk.TrimStartPercentage = 60;
    brisk.TrimEndPercentage = 40;

    manager_->PlayPlaylist("playlist");
    // An unknown name must not disturb the playlist that is running.
    manager_->PlayPlaylist("unknown");
    Wait(0.5);
    EXPECT_NEAR(calm.GetCurrentTime(), 3.5, Close);
    Wait(0.7);
    EXPECT_THAT(group_->GetCurrentMusic(), ElementsAre(&brisk));
    EXPECT_FLOAT_EQ(brisk.Duration, 4) << "trims that leave nothing are reset";
    Wait(4);
    EXPECT_THAT(group_->GetCurrentMusic(), ElementsAre(&calm));

    manager_->StopPlaylist();
    // Long enough to pass calm's end, when brisk would have followed.
    Wait(1.2);
    EXPECT_THAT(group_->GetCurrentMusic(), testing::IsEmpty());

    manager_->PlayPlaylist("playlist");
    // The group goes while its playlist runs, and the wait passes the end of calm, when the next
    // entry would be due.
    group_->Owner().DestroyNow();
    Wait(2);
    manager_->StopPlaylist();
}

TEST_F(SoundTest, ActionsSendTheirRequestsAtTheirMoments) {
    GameObject& object = Build(R"({"Components": {
        "AudioAction": {"TargetName": "Calm", "EventAction": "PLAY_WITH_FADEIN", "FadeTime": 0.01, "TriggerOnStart": true},
        "AudioAction#2": {"TargetName": "click", "EventAction": "PLAY_CUSTOM_VOLUME", "CustomVolume": 0.5, "TriggerOnEnable": true},
        "AudioAction#3": {"TargetName": "calm", "EventAction": "FADE", "FadeTime": 0.01, "TriggerOnDisable": true},
        "AudioAction#4": {"EventAction": "MUTE_SFX", "SaveBusState": true, "TriggerOnDestroy": true}}})");
    Frames();
    ExpectHeard(0.5, 1, 0);
    EXPECT_TRUE(SourceOf("calm").Loops());
    // Disabled first and destroyed later, so that the two moments are heard apart: the fade lowers
    // calm to half without stopping it, and destruction then mutes the effects.
    object.SetActive(false);
    ExpectHeard(0.5, 0.5, 0);
    object.DestroyNow();
    ExpectHeard(0, 0.5, 0);
    // The default of 1 differs from the expected 0, so the value must really have been stored.
    EXPECT_EQ(Platform::Preferences::GetInt("SfxBusOn", 1), 0);
}

using GameSoundsTest = ListeningTest;

TEST_F(GameSoundsTest, EverySoundIsHeardByItsNameAndStaysBelowFullScale) {
    auto* group = Instantiate("audio_manager")->Get<AudioGroup>();
    // Guards the loop, which would pass without checking anything if no sounds were listed.
    ASSERT_THAT(Assets::Keys("sounds"), testing::Contains("garden_game_music"));
    for (const std::string& name : Assets::Keys("sounds")) {
        AudioManager::Play(name);
        EXPECT_THAT(Listen(1).Peak(), testing::AllOf(testing::Gt(0.05), testing::Lt(0.6))) << name;
        group->StopAll();
        // Lets the stopped sound drain from the output, so that it does not count towards the next
        // one's peak.
        Listen(0.05);
    }
}

TEST_F(GameSoundsTest, VoicesAreMadeOnceAndTheOldestGivesWay) {
    // Set before the group exists, so that the additional voices have to start out muted too.
    Platform::Preferences::SetInt("SfxBusOn", 0);
    auto* group = Instantiate("audio_manager")->Get<AudioGroup>();
    const std::string tap = "menu_button_tap01";
    EXPECT_TRUE(group->FindAudios(tap).back()->Source->IsMuted());
    // Enabling the group again must reuse its voices; there are still three.
    group->SetEnabled(false);
    group->SetEnabled(true);
    const std::vector<AudioElement*> voices = group->FindAudios(tap);
    ASSERT_EQ(voices.size(), 3);
    EXPECT_EQ(voices[2]->Owner().Name, tap + " Voice[3]");

    // The first play takes voices[0], and the next two, 0.1 s later, the others. The fourth finds
    // none free and restarts voices[0], which then stands near 0 instead of 0.2 s. Stop ends a
    // single voice, voices[2], although voices[0] was started last.
    AudioManager::Play(tap);
    Wait(0.1);
    AudioManager::Play(tap);
    AudioManager::Play(tap);
    Wait(0.1);
    AudioManager::Play(tap);
    EXPECT_NEAR(voices[0]->GetCurrentTime(), 0, Close);
    AudioManager::Stop(tap);
    EXPECT_TRUE(voices[0]->Source->IsPlaying());
    EXPECT_TRUE(voices[1]->Source->IsPlaying());
    EXPECT_FALSE(voices[2]->Source->IsPlaying());
}

}  // namespace
