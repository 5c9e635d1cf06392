// assetgen: draws the game's interface art and synthesises its sounds.
//   assetgen --out DIR              write every resource into DIR
//   assetgen --contact-sheet FILE   write one PNG showing every image, labelled
//   assetgen --town-sheet DIR       write one PNG per town: its wallpapers and stickers, labelled
// Any of them may be given in one run.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tools/assetgen/contact_sheet.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/town_sheet.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: assetgen [--out DIR] [--contact-sheet FILE] [--town-sheet DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::filesystem::path sheet;
    std::filesystem::path townSheets;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--out" || arg == "--contact-sheet") && i + 1 < argc) {
            (arg == "--out" ? out : sheet) = argv[++i];
        } else if (arg == "--town-sheet" && i + 1 < argc) {
            townSheets = argv[++i];
        } else {
            return usage();
        }
    }
    if (out.empty() && sheet.empty() && townSheets.empty()) return usage();

    try {
        assetgen::Emitter emitter(out);
        for (const assetgen::Family& family : assetgen::families()) family.emit(emitter);
        emitter.finish();
        if (!sheet.empty()) assetgen::writeContactSheet(emitter, sheet);
        if (!townSheets.empty()) assetgen::writeTownSheets(emitter, townSheets);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
