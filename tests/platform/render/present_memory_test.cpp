// A long run of presented frames keeps memory flat: each present must let the driver finish
// the frame's work and free it, or a headless run grows with every frame it draws.
#include <fstream>
#include <string>
#include <vector>

#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// The process's peak resident set so far, in KiB (0 when /proc cannot say).
long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

TEST_F(RenderFixture, ManyPresentedFramesKeepThePeakMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine: the peak says nothing";
#endif
    AddCamera();
    // A scene's worth of sprites over a few textures, so a frame holds many draw calls.
    std::vector<SpriteRenderer*> sprites;
    for (Color32 colour : {kRed, kGreen, kBlue, kYellow}) {
        auto sprite = Sprite::Create(SolidTexture(10, 10, colour), {0, 0, 10, 10}, {0.5f, 0.5f}, 1);
        for (int i = 0; i < 50; ++i) sprites.push_back(AddSprite(sprite));
    }
    // Every frame moves the sprites, so every frame is drawn and presented.
    int frame = 0;
    auto drawFrames = [&](int count) {
        for (int i = 0; i < count; ++i, ++frame) {
            for (size_t s = 0; s < sprites.size(); ++s) {
                const float x = float((frame + int(s) * 7) % 80) - 40;
                sprites[s]->sceneObject()->transform()->SetPosition({x, float(s % 60) - 30, 0});
            }
            app.Step();
        }
    };
    drawFrames(200);  // the driver's buffers and caches reach their working size
    const long settled = PeakResidentKiB();
    ASSERT_GT(settled, 0) << "no VmHWM in /proc/self/status";
    drawFrames(2000);
    ASSERT_TRUE(renderer->stats().presented) << "the frames must reach the present";
    const long grown = PeakResidentKiB() - settled;
    EXPECT_LT(grown, 16 * 1024) << "the peak grew by " << grown << " KiB over 2000 frames";
}

}  // namespace
