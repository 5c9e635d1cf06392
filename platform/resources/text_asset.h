#pragma once
// A text resource (PATH.txt or PATH.json) as its bytes; JSON files are checked to parse.
#include <cstdint>
#include <span>
#include <string>

#include "platform/resources/asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
    }

private:
    std::string text_;
};

}  // namespace engine
