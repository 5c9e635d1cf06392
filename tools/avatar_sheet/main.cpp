// avatar_sheet: assembles avatars of every shipped type through the game's avatar template
// and snapshot crop, for reviewing whether the parts fit.
//   avatar_sheet --resources DIR --out FILE [--snapshots DIR]
// FILE gets one row per avatar type: its fully dressed look first, then varied outfits.
// With --snapshots, each type's fully dressed avatar is also saved as the game saves it
// (DIR/.../Avatars/avatar_{type}.png), and the paths are printed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/png_codec.h"
#include "tools/avatar_sheet/avatar_outfits.h"
#include "tools/avatar_sheet/avatar_stage.h"

namespace {

constexpr int kTypes = 3;
constexpr int kOutfits = 7;  // the fully dressed look and six others
constexpr int kCellW = 300;
constexpr int kCellH = 430;
constexpr int kMargin = 12;

// An RGBA picture in memory that starts as all zeros, fully transparent. Neither Fill nor Place
// clips, so callers must keep their rectangles inside width and height. Place blends over what is
// there and leaves alpha alone, so the cell has to be filled first.
struct Sheet {
    int width, height;
    std::vector<std::uint8_t> rgba;  // top row first

    Sheet(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {}

    void Fill(int x0, int y0, int w, int h, std::uint32_t rgb) {
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                // The cast makes the whole offset size_t arithmetic. In a sheet 2124 wide, pixel
                // (12, 12) starts at byte (12 * 2124 + 12) * 4 = 102000.
                std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                p[0] = rgb >> 16;
                p[1] = (rgb >> 8) & 0xff;
                p[2] = rgb & 0xff;
                p[3] = 255;
            }
        }
    }

    // The picture scaled to fit the cell, standing on its bottom edge, blended over the cell.
    void Place(const engine::Texture2D& pic, int x0, int y0) {
        // The 1.0 keeps small pictures at their own size. A 568 x 621 picture gets min(1, 284/568,
        // 414/621) = 0.5, so it is drawn 284 x 310, 8 pixels in from the left and 112 down from
        // the cell's top.
        const double k =
            std::min({1.0, double(kCellW - 16) / pic.width(), double(kCellH - 16) / pic.height()});
        const int w = static_cast<int>(pic.width() * k), h = static_cast<int>(pic.height() * k);
        const int ox = x0 + (kCellW - w) / 2, oy = y0 + kCellH - 8 - h;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Average the source pixels this sheet pixel covers (pictures only shrink).
                const int sx0 = static_cast<int>(x / k), sx1 = std::max(sx0 + 1, int((x + 1) / k));
                // At k = 0.5, sheet row 3 covers source rows 6 and 7. The max keeps at least one
                // source row when rounding would leave none.
                const int sy0 = static_cast<int>(y / k), sy1 = std::max(sy0 + 1, int((y + 1) / k));
                double r = 0, g = 0, b = 0, a = 0;
                int n = 0;
                // The limits on both axes stop a block rounded past the last row or column from
                // reading outside the picture.
                for (int sy = sy0; sy < std::min(sy1, pic.height()); ++sy) {
                    for (int sx = sx0; sx < std::min(sx1, pic.width()); ++sx) {
                        // Texture rows count from the bottom.
                        const engine::Color32 c = pic.GetPixel32(sx, pic.height() - 1 - sy);
                        const double ca = c.a / 255.0;
                        // Weighting by alpha keeps the hidden colour of transparent pixels from
                        // tinting the edges.
                        r += c.r * ca;
                        g += c.g * ca;
                        b += c.b * ca;
                        a += ca;
                        ++n;
                    }
                }
                // A wholly transparent block leaves the cell as it is, and skipping it avoids
                // dividing by a zero alpha sum below.
                if (n == 0 || a <= 0) continue;
                std::uint8_t* p = &rgba[(static_cast<size_t>(oy + y) * width + ox + x) * 4];
                // Dividing by n gives the coverage, dividing by a undoes the weighting. One opaque
                // pixel of red 200 and one clear pixel give red 200 at alpha 0.5, which over a
                // cell value of 240 becomes 220.
                const double alpha = a / n;
                const double src[3] = {r / a, g / a, b / a};
                for (int c = 0; c < 3; ++c) {
                    p[c] =
                        static_cast<std::uint8_t>(std::lround(src[c] * alpha + p[c] * (1 - alpha)));
                }
            }
        }
    }
};

int usage() {
    std::fprintf(stderr, "usage: avatar_sheet --resources DIR --out FILE [--snapshots DIR]\n");
    // Bad arguments exit with 2; failures during the run exit with 1.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path resources, out, snapshots;
    // Arguments are read as name and value pairs. A last name without a value is never reached
    // here; the argc test after the loop catches it, since complete pairs plus the program name
    // make argc odd.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--resources") {
            resources = argv[i + 1];
        } else if (arg == "--out") {
            out = argv[i + 1];
        } else if (arg == "--snapshots") {
            snapshots = argv[i + 1];
        } else {
            return usage();
        }
    }
    if (argc % 2 == 0 || resources.empty() || out.empty()) return usage();

    // The stage needs a data folder even when no snapshots are asked for, so a temporary one
    // stands in.
    const std::filesystem::path data =
        snapshots.empty() ? std::filesystem::temp_directory_path() / "tavo-avatar-sheet"
                          : snapshots;
    avatarsheet::AvatarStage stage(resources, data);
    if (!stage.ready()) {
        std::fprintf(stderr, "avatar_sheet: no headless renderer or no avatar template\n");
        return 1;
    }
    // This comes to 2124 x 1350 pixels: 24 + 7 * 300 across and 24 + 3 * 442 down.
    Sheet sheet(kMargin * 2 + kOutfits * kCellW, kMargin * 2 + kTypes * (kCellH + kMargin));
    sheet.Fill(0, 0, sheet.width, sheet.height, 0xf4f1ea);
    const std::uint32_t rowColours[kTypes] = {0xfdf0e4, 0xeaf6ea, 0xefeafc};
    bool failed = false;
    for (int type = 1; type <= kTypes; ++type) {
        const std::string name = AvatarResources::ResourceName(type);
        auto res = stage.Load(name);
        if (!res) {
            std::fprintf(stderr, "avatar_sheet: %s does not load\n", name.c_str());
            // A type that does not load leaves its row blank; the others are still drawn and the
            // sheet is written, but the exit code becomes 1.
            failed = true;
            continue;
        }
        // One full look plus kOutfits - 1 varied ones gives exactly the kOutfits entries the cell
        // loop indexes.
        std::vector<AvatarObjectBase> looks = {avatarsheet::FullyDressed(*res)};
        for (const AvatarObjectBase& r : avatarsheet::VariedOutfits(*res, kOutfits - 1)) {
            looks.push_back(r);
        }
        const int y = kMargin + (type - 1) * (kCellH + kMargin);
        for (int i = 0; i < kOutfits; ++i) {
            const int x = kMargin + i * kCellW;
            // The inset of 3 on each side leaves a gap of 6 pixels between neighbouring cells.
            sheet.Fill(x + 3, y, kCellW - 6, kCellH, rowColours[type - 1]);
            stage.Show(*res, looks[i]);
            if (auto pic = stage.Crop()) sheet.Place(*pic, x, y);
            // Saved while look 0 is still on the stage, before the next Show replaces it. The type
            // number serves as the avatar id.
            if (i == 0 && !snapshots.empty()) {
                stage.SaveSnapshot(type);
                std::printf("%s\n", stage.SnapshotFile(type).string().c_str());
            }
        }
    }
    const std::vector<std::uint8_t> png =
        engine::EncodePNG(sheet.width, sheet.height, sheet.rgba, engine::RowOrder::TopFirst);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that could not be opened also ends up here, as writing to it leaves the stream
    // failed.
    if (!file) {
        std::fprintf(stderr, "avatar_sheet: cannot write %s\n", out.string().c_str());
        return 1;
    }
    return failed ? 1 : 0;
}
