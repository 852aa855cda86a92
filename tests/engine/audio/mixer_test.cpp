/*
 * Replaces the speakers with a loopback that hands the finished mix back as samples, so loudness,
 * side and silence can be measured. Listen ties sound to game time by stepping one frame and then
 * rendering just as much sound. A sound has to be started before the Listen call that is to hear
 * it.
 */
#include "base/files.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/speakers.h"
#include "engine/content/content.h"
#include "support/device_test.h"
#include "support/temp_folder.h"

namespace Quorvane::Testing {
namespace {

struct MixerTest : DeviceTest {
    // The loudest sample at the left and at the right ear, over the next seconds.
    Vec2 Listen(float seconds) {
        Vec2 peak(0);
        for (float heard = 0; heard < seconds; heard += frameSeconds) {
            Step();
            const std::vector<float> mix = speakers.RenderLoopback(frameSeconds);
            // Samples alternate between the ears, so even places are left (x) and odd ones right
            // (y).
            for (std::size_t i = 0; i < mix.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(mix[i]));
        }
        return peak;
    }

    Speakers& speakers = app.services.Provide<Speakers>(Speakers::OpenLoopback());
    Mixer& mixer = Service<Mixer>();
};

TEST_F(MixerTest, EachBusFollowsItsOwnLevelAndTheLoudestMixDoesNotClip) {
    PlaySound("ui/click");
    const float full = Listen(0.5f).x;
    EXPECT_GT(full, 0.1f);

    mixer.SetFloat("SFX_Volume", 0);
    mixer.SetFloat("Music_Volume", -80);
    PlaySound("ui/click");
    mixer.Play({.clip = "weapons/explosion", .bus = Bus::Music});
    // A tenth of the amplitude is 20 decibels less. At -80 the explosion is down to a
    // ten-thousandth, far within the tolerance, so it would show here only if the music level were
    // not applied to it.
    EXPECT_NEAR(Listen(4).x, full / 10, full / 100);

    mixer.SetFloat("SFX_Volume", 20);
    // Eight explosions at once, at a raised level, add up to far more than full scale unless the
    // mix is held down.
    for (int i = 0; i < 8; ++i) PlaySound("weapons/explosion");
    EXPECT_LT(Listen(1).x, 1.0001f);
}

TEST_F(MixerTest, ASourceIsHeardFromItsSideAndItsLoopEndsWithIt) {
    mixer.listener = CreateObject("Ears");
    // With the listener turned, its right is no longer the world's right, so the side must come
    // from the listener's own axes.
    mixer.listener->SetRotation(Euler(0, 90, 0));
    AudioSource& source = CreateObject("Source").Add<AudioSource>("abilities/hover", AudioSource::kInWorld);
    source.GetObject().SetPosition(mixer.listener->Right() * 5.f);
    source.loop = true;
    source.Play();
    Listen(3);
    const Vec2 ears = Listen(0.2f);
    EXPECT_GT(ears.y, 2 * ears.x);

    source.GetObject().Destroy();
    // Leaves the sound time to die away before silence is demanded.
    Listen(0.3f);
    EXPECT_LT(Length(Listen(0.2f)), 1e-4f);
}

TEST_F(MixerTest, ABrokenSoundIsAnErrorThatNamesItsFile) {
    const TempFolder folder;
    const std::string whole = Service<Content>().Read("sounds/weapons/explosion.ogg");
    // Three ways to fail: a file that starts well and breaks off, one with only the right first
    // letters, and one that is not there.
    ReplaceFile(folder / "cut.ogg", whole.substr(0, whole.size() / 2));
    ReplaceFile(folder / "junk.ogg", "OggS and then nonsense, at some length");
    Content content(folder.path);
    for (const char* file : {"cut.ogg", "junk.ogg", "missing.ogg"}) {
        EXPECT_THAT([&] { content.Load<SoundClip>(file); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(file)));
    }
    PlaySound("nowhere");
    EXPECT_TRUE(device.Logged("sounds/nowhere.ogg"));
}

}  // namespace
}  // namespace Quorvane::Testing
