#pragma once
// The packaged-resource catalogue: loads resources by path (no extension) from the resource
// folder, typed and cached, synchronously or on the decode worker.
//
//   auto text = catalogue.Load<TextAsset>("texts/hello");          // null when missing
//   auto req = catalogue.LoadAsync<ImageData>("loading/loading_01"); // done on a later frame
//
// Every answer is cached per path and kind, a missing path included, so a loader is asked
// once. Paths that leave the folder, wrong kinds and broken files answer null with an error
// line in the log; nothing in the folder can crash the game.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/frame_demand.h"
#include "platform/core/service.h"
#include "platform/resources/asset_reading.h"
#include "platform/resources/data_asset.h"
#include "platform/resources/data_asset_types.h"
#include "platform/resources/resource_request.h"

namespace engine {

class DecodeWorker;

class ResourceCatalogue : public Service, public FrameDemand {
public:
    // The built-in kinds (TextAsset, ImageData, data assets) are registered here.
    explicit ResourceCatalogue(std::filesystem::path folder);
    ~ResourceCatalogue() override;

    // The current App's catalogue; null when it has none.
    static ResourceCatalogue* Current();
    // `resources/` next to the running executable (the host's default).
    static std::filesystem::path DefaultFolder();
    const std::filesystem::path& folder() const { return root_; }

    // Loads of T use this loader from now on (a later registration replaces an earlier one).
    template <class T>
    void RegisterLoader(std::unique_ptr<AssetLoader> loader) {
        static_assert(std::is_base_of_v<Asset, T>);
        AddLoader(std::type_index(typeid(T)), std::move(loader));
    }
    // Async loads of data assets decode, on the worker, every resource of kind T that a text
    // of the file names (a sprite field's path) and finish those within the frame budget
    // before the data asset's own Read runs, which then finds them cached. The render layer
    // names its sprites here. Sync loads are unchanged.
    template <class T>
    void PrefetchForDataAssets() {
        static_assert(std::is_base_of_v<Asset, T>);
        prefetchKind_ = std::type_index(typeid(T));
    }
    // The kind of the pages a decode names (DecodeResult::pages): async loads load those
    // first, on the worker and within the frame budget. The render layer names its textures.
    template <class T>
    void LoadPagesAs() {
        static_assert(std::is_base_of_v<Asset, T>);
        pageKind_ = std::type_index(typeid(T));
    }
    // How many bytes of GPU uploads async loads may send in one frame. A loader that sends in
    // parts (a picture, a band of rows at a time) is given what is left of the frame's budget
    // and goes on in the next frames; the first of any other kind in a frame always goes,
    // however large. Cheap kinds (texts, data) count nothing.
    void SetFinishBudget(std::size_t bytesPerFrame) { finishBudget_ = bytesPerFrame; }
    std::size_t finishBudget() const { return finishBudget_; }

    // Files whose "type" is `typeName` load as T.
    template <class T>
    void RegisterDataAsset(const std::string& typeName) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        types_.Register(typeName, std::type_index(typeid(T)), [] { return std::make_shared<T>(); });
    }

    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        auto entry = EntryFor(typeid(T), std::is_base_of_v<DataAsset, T>, path);
        if (!entry) return nullptr;
        auto asset = LoadWith(path, *entry);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) LogWrongClass(path, *asset, typeid(T));
        return typed;
    }

    template <class T>
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
        auto entry = EntryFor(typeid(T), std::is_base_of_v<DataAsset, T>, path);
        return LoadAsyncWith(path, entry, typeid(T),
                             [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; });
    }

    // True when some registered kind has a file for this path.
    bool Exists(const std::string& path);

    // Blocks until the worker has read and decoded every queued load, the pictures a data
    // asset names included; the requests still complete in the frames' async steps (the next
    // one, unless the finish budget spreads them). For loading screens and for tests.
    void WaitForDecodes();

    // Assets the cache holds right now (missing and failed paths not counted).
    size_t loadedCount() const;

    void OnAdvanceAsync() override;
    // Loads in flight finish over frames: every frame until none is left.
    std::optional<double> SecondsUntilNeeded() const override;
    // Drops every cached asset nothing outside the cache holds, and what only those held.
    void OnUnloadUnusedAssets() override;

private:
    using Key = std::pair<std::string, std::type_index>;
    using Accepts = std::function<bool(const Asset&)>;

    struct CacheEntry {
        enum class State { Loading, Loaded, Missing, Failed };
        State state = State::Loading;
        std::shared_ptr<Asset> asset;
        std::string error;
    };
    struct Waiter {
        std::shared_ptr<ResourceRequest> request;
        std::type_index asked;
        Accepts accepts;
    };
    struct Ready {
        Waiter waiter;
        std::shared_ptr<Asset> asset;
    };
    struct PendingJob {
        Key key;
        std::shared_ptr<const LoaderEntry> loader;
        std::vector<Waiter> waiters;
        bool prefetch = false;  // asked for by a data asset's file, not by the game
        bool followUp = false;  // the worker started its decode itself: the result comes alone
    };
    // Decoded on the worker, waiting for the main thread to finish it.
    struct Arrived {
        std::uint64_t id = 0;
        LoadOutcome outcome;
        std::vector<Key> needs;  // for a data asset: the pictures its Read will take
        bool sentAhead = false;  // its loader has sent every part: Finish sends nothing big
    };

    void AddLoader(std::type_index type, std::unique_ptr<AssetLoader> loader);
    // The loader for a type; data asset classes share one. Null (logged) when there is none.
    std::shared_ptr<const LoaderEntry> EntryFor(std::type_index type, bool isDataAsset,
                                                const std::string& path) const;
    std::string NameOf(std::type_index type) const;
    void LogWrongClass(const std::string& path, const Asset& asset, std::type_index asked) const;
    bool Refused(const std::string& path) const;

    std::shared_ptr<Asset> LoadWith(const std::string& path, const LoaderEntry& entry);
    // An existing cache answer (logging a remembered failure); false when there is none yet.
    bool FromCache(const Key& key, std::shared_ptr<Asset>& asset) const;
    std::shared_ptr<Asset> Store(const Key& key, const LoaderEntry& entry, LoadOutcome outcome);

    std::shared_ptr<ResourceRequest> LoadAsyncWith(const std::string& path,
                                                   std::shared_ptr<const LoaderEntry> entry,
                                                   std::type_index asked, Accepts accepts);
    void Deliver(Waiter& waiter, const std::shared_ptr<Asset>& asset) const;
    void FinishJob(PendingJob& job, LoadOutcome outcome, long long frame);
    // Worker results to the finish queue, or to the dependents when they name pictures.
    void ReceiveResults();
    // Jobs for the paths not cached or on their way; those in `started` the worker is
    // decoding already, as follow-ups of the result that named them.
    std::vector<Key> StartPrefetches(std::type_index kind, const std::vector<std::string>& paths,
                                     const std::vector<std::string>& started);
    // The loader entry of a kind the worker follows up (null when none is registered).
    std::shared_ptr<const LoaderEntry> FollowEntry(
        const std::optional<std::type_index>& kind) const;
    void ReleaseDependents();
    void FinishWithinBudget(long long frame);
    // Sends parts of the front result's upload ahead of its Finish within the frame's budget;
    // false while parts are left for later frames.
    bool SendAhead(Arrived& arrived, std::size_t& spent);
    void FinishArrived(Arrived arrived, long long frame);
    long long CurrentFrame() const;

    std::filesystem::path root_;  // canonical when the folder exists
    DataAssetTypes types_;
    std::map<std::type_index, std::shared_ptr<const LoaderEntry>> loaders_;
    std::shared_ptr<const LoaderEntry> dataLoader_;
    std::shared_ptr<const LoaderList> kinds_;  // snapshot for the worker, rebuilt on register
    std::map<Key, CacheEntry> cache_;

    std::uint64_t nextJobId_ = 1;
    std::map<std::uint64_t, PendingJob> jobs_;
    std::map<Key, std::uint64_t> jobByKey_;
    std::vector<Ready> ready_;
    std::deque<Arrived> arrived_;
    std::vector<Arrived> dependents_;  // data assets whose pictures are still loading
    std::optional<std::type_index> prefetchKind_;
    std::optional<std::type_index> pageKind_;
    // About a 1024 x 1024 picture: on the software rasteriser that is a few milliseconds of
    // texture making and upload, well inside a frame.
    std::size_t finishBudget_ = 4u << 20;
    const std::shared_ptr<const LoaderList> noKinds_ = std::make_shared<const LoaderList>();
    std::unique_ptr<DecodeWorker> worker_;  // last: joined before anything it reads goes away
};

}  // namespace engine
