// A scene pack's scene: one frame of the clip the working week's state shows, and its "+1" coin.
// Nothing is remembered between pictures: the frame comes from `elapsed` each time.
#include "model/scene_state.h"
#include "render/pet.h"

void packScene(Canvas& canvas, const PackScene& scene, double elapsed) {
    const SceneArt& art = *scene.art;
    const auto state = stateShown(art.pack, scene.state);
    if (!state) return;
    const SceneClip& clip = *art.pack.clip(*state);
    const ClipArt& clipArt = art.clip(*state);
    if (clipArt.sheet < 0) return;
    const ArtSheet& sheet = art.sheets[static_cast<std::size_t>(clipArt.sheet)];
    if (sheet.pixels.empty()) return;
    const int frame = clipFrameAt(clip, elapsed);
    const ScenePoint corner = frameCorner(art.pack, clipArt);
    canvas.art({sheet.pixels.data() + static_cast<std::ptrdiff_t>(frame) * clipArt.frameWidth, sheet.width,
                clipArt.frameWidth, clipArt.frameHeight, static_cast<float>(corner.x), static_cast<float>(corner.y),
                art.pack.scale});
    const ScenePoint coin = coinStart(art.pack, clipArt);
    canvas.risingCoin(clipCoinAge(clip, elapsed),
                      {static_cast<float>(coin.x), static_cast<float>(coin.y), farmCoinRise.rise});
}
