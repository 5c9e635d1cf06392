#pragma once
// Opened fonts, shared by every label: the game's rounded face, with DejaVu Sans for the
// characters it lacks (and when it is not installed).
#include <map>
#include <string>
#include <tuple>

#include "platform/core/service.h"

typedef struct _TTF_Font TTF_Font;

namespace ui {

class FontLibrary : public engine::Service {
public:
    ~FontLibrary() override;

    // The current App's library, added on first use.
    static FontLibrary& Current();

    // The face for `pixelSize` (clamped to 1..512), or its fallback; null when neither opens.
    TTF_Font* Primary(int pixelSize, bool bold);
    TTF_Font* Fallback(int pixelSize, bool bold);
    // The font that has every character of `utf8`: the primary face when it does, else the
    // fallback.
    TTF_Font* For(const std::string& utf8, int pixelSize, bool bold);

    bool available() const;

private:
    TTF_Font* Open(const std::string& file, int pixelSize, bool boldStyle);
    bool Init();

    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
    bool initTried_ = false;
    bool initOk_ = false;
};

}  // namespace ui
