/*
 * Builds the first scene's objects in code: language texts, progress store, sound channels, the
 * clients for games services and ads, then a camera, a title and the loading overlay.
 * BuildStartupScene runs the steps one after another, and each hangs its component on an object of
 * its own. Texts runs first after the layers, ahead of Title, which asks Tr for its wording. Two
 * of the components are filled in while their object is inactive, so they start with their data in
 * place.
 */
#include "content/scenes/StartupScene.h"

#include "content/audio/GameSounds.h"
#include "content/lang/LanguageFiles.h"
#include "content/lang/Tr.h"
#include "content/levels/LevelLibrary.h"
#include "content/prefabs/Layers.h"
#include "content/services/ServiceClients.h"
#include "content/ui/LoadingOverlay.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/camera/Camera.h"
#include "game/progress/GalaxyManager.h"
#include "game/services/LeaderBoardManager.h"
#include "game/services/Localization.h"
#include "game/services/MobileAdsScript.h"
#include "game/services/Services.h"
#include "game/services/SoundManager.h"

namespace content {

using engine::GameObject;

namespace {

// The defaults suit a channel that plays a clip once at full volume; callers name only what
// differs, so Music alone sets loop.
struct ChannelSetup {
    const char* name;
    bool loop = false;
    float volume = 1;
};

// Each source sits on a child object of its own, so loop and volume are set per channel.
engine::Ref<engine::AudioSource> Channel(GameObject& parent, const ChannelSetup& setup) {
    auto& source = parent.AddChild(setup.name).AddComponent<engine::AudioSource>();
    source.loop = setup.loop;
    source.volume = setup.volume;
    return source;
}

void Progress() {
    GameObject& go = engine::CreateObject("GalaxyManager");
    auto& gm = go.AddComponent<game::GalaxyManager>();
    gm.TOTAL_LEVEL = LevelLibrary::GameCount();
    // A copy of the shared price table, indexed by ship: ship 0 costs 0, ship 1 costs 300 and ship
    // 2 costs 800.
    gm.NaveCost.assign(std::begin(kShipPrices), std::end(kShipPrices));
    gm.inicialPositionPlayer = {0, -3.2f, 0};
}

void Sound() {
    GameObject& go = engine::CreateObject("SoundManager");
    auto& s = go.AddComponent<game::SoundManager>();
    s.audioSourceMusic = Channel(go, {.name = "Music", .loop = true, .volume = 0.55f});
    s.audioSourceUI = Channel(go, {.name = "UI", .volume = 0.8f});
    s.audioSourceFX = Channel(go, {.name = "FX", .volume = 0.7f});
    // ClipFields pairs a pointer to a member with a clip name, and s.*clip writes to that field. A
    // clip listed there is loaded here without a change to this function.
    for (const auto& [clip, name] : game::SoundManager::ClipFields()) s.*clip = GameSound(name);
}

// The language files are handed over before the component starts: it picks
// the language as soon as it is created.
void Texts() {
    GameObject& go = engine::CreateObject("Localization");
    go.SetActive(false);
    go.AddComponent<game::Localization>().languages = LanguageFiles();
    go.SetActive(true);
}

// The house network's ad units; a real network's would be the app's own.
void OutsideServices() {
    const ServiceClients& clients = BoundServiceClients();
    // The leader board and the Services component below get the same games client.
    engine::CreateObject("LeaderBoardManager").AddComponent<game::LeaderBoardManager>().client = clients.games;
    engine::CreateObject("Services").AddComponent<game::Services>().client = clients.games;
    GameObject& go = engine::CreateObject("MobileAdsScript");
    // Inactive until the client and the ids are set, as in Texts; otherwise the component could
    // start without them.
    go.SetActive(false);
    auto& ads = go.AddComponent<game::MobileAdsScript>();
    ads.client = clients.ads;
    ads.appID_A = "nebula-vanguard";
    ads.adBannerID_A = "nebula-vanguard/menu-banner";
    ads.adInterstitialID_A = "nebula-vanguard/run-end";
    ads.adRewardedID_A = "nebula-vanguard/reward";
    go.SetActive(true);
}

void Title() {
    GameObject& camera = engine::CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainTag);
    camera.AddComponent<engine::Camera>().backgroundColor = engine::Color::FromBytes(6, 8, 22);
    GameObject& canvas = ui::CanvasRoot("Canvas", 0);
    ui::Display(ui::Label(canvas, "Title", {ui::kCentre, {1000, 200}, {0, 80}}, Tr("title"), 96,
                          engine::TextAnchor::MiddleCentre, engine::Color::FromBytes(170, 220, 255), true));
}

}  // namespace

void BuildStartupScene() {
    layers::Define();
    Texts();
    Progress();
    Sound();
    OutsideServices();
    Title();
    ui::AddLoadingOverlay();
}

}  // namespace content
