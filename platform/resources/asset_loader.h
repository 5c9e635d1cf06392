#pragma once
// How the catalogue turns files into assets, one loader per asset kind. Loading runs in two
// steps so that async loads can do the slow part off the main thread:
//   Decode  - any thread, possibly several at once: file bytes to an intermediate. Pure: no
//             engine calls, no logging, no catalogue; report trouble through the result.
//   Finish  - main thread: intermediate to asset (upload a texture, resolve references). May
//             load dependencies through the catalogue and log.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Asset;
class ResourceCatalogue;

using Bytes = std::vector<std::uint8_t>;

// The files found for one path: the main file (the first of the loader's extensions that
// exists) and whichever optional companion files exist beside it.
struct AssetFiles {
    std::string path;       // resource path, no extension
    std::string extension;  // the main file's extension, as the loader listed it (".png")
    Bytes bytes;            // the main file
    std::map<std::string, Bytes> companions;  // by extension (".sprite.json"), present ones only

    const Bytes* Companion(const std::string& ext) const {
        auto it = companions.find(ext);
        return it == companions.end() ? nullptr : &it->second;
    }
};

// A loader's intermediate: whatever Decode produces for Finish to use.
class Decoded {
public:
    virtual ~Decoded() = default;
};

template <class T>
class DecodedValue : public Decoded {
public:
    explicit DecodedValue(T v) : value(std::move(v)) {}
    T value;
};

struct DecodeResult {
    std::unique_ptr<Decoded> decoded;  // null on failure
    std::string error;                 // why it failed, for the log
    // Resource paths the Finish step may load (a data asset's texts): an async load decodes
    // those of the catalogue's prefetch kind first, so Finish finds them in the cache.
    std::vector<std::string> prefetch;
    // Resource paths of the catalogue's page kind that Finish loads (the atlas page a sprite
    // is cut from): an async load decodes and finishes those first, so Finish finds them cached.
    std::vector<std::string> pages;
    // Bytes the Finish step sends to the GPU (pixels): what the per-frame budget counts.
    std::size_t finishCost = 0;

    static DecodeResult Fail(std::string why) {
        DecodeResult r;
        r.error = std::move(why);
        return r;
    }
    template <class T>
    static DecodeResult Of(T value, std::size_t finishCost = 0) {
        DecodeResult r;
        r.decoded = std::make_unique<DecodedValue<T>>(std::move(value));
        r.finishCost = finishCost;
        return r;
    }
};

class AssetLoader {
public:
    virtual ~AssetLoader() = default;

    // What the kind is called in error lines ("text asset", "sprite").
    virtual std::string kindName() const = 0;
    // Main-file extensions in order of preference, dot included (".txt", ".json").
    virtual std::vector<std::string> extensions() const = 0;
    // Optional files read beside the main one when present (".sprite.json").
    virtual std::vector<std::string> companionExtensions() const { return {}; }

    virtual DecodeResult Decode(const AssetFiles& files) const = 0;
    // Null (after logging why) when the asset cannot be made. The catalogue sets the asset's
    // path afterwards.
    virtual std::shared_ptr<Asset> Finish(Decoded& decoded, const std::string& path,
                                          ResourceCatalogue& catalogue) const = 0;

    // A loader whose Finish sends many bytes to the GPU can send them ahead, a part per frame,
    // so that one big picture does not take a whole frame: an async load then calls SendPart
    // (main thread) on later frames until it answers true, and Finish only after that. Nothing
    // made from the decoded value is handed out before Finish, so nothing half sent is seen.
    virtual bool SendsInParts() const { return false; }
    // Sends the parts whose cost fits in `budget` (with `atLeastOne`, at least the next one
    // however large: nothing else went this frame), adds their cost to `sent`, and answers
    // whether everything is sent now.
    virtual bool SendPart(Decoded& /*decoded*/, std::size_t /*budget*/, bool /*atLeastOne*/,
                          std::size_t& /*sent*/) const {
        return true;
    }
};

}  // namespace engine
