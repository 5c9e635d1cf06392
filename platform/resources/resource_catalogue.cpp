#include "platform/resources/resource_catalogue.h"

#include <algorithm>
#include <set>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/resources/data_asset_loader.h"
#include "platform/resources/decode_worker.h"
#include "platform/resources/image_data.h"
#include "platform/resources/image_data_loader.h"
#include "platform/resources/png_image.h"
#include "platform/resources/resource_path.h"
#include "platform/resources/text_asset.h"
#include "platform/resources/text_asset_loader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<const LoaderEntry> MakeEntry(std::type_index key,
                                             std::shared_ptr<const AssetLoader> loader) {
    return std::make_shared<const LoaderEntry>(LoaderEntry{
        key, loader, loader->kindName(), loader->extensions(), loader->companionExtensions()});
}

}  // namespace

ResourceCatalogue::ResourceCatalogue(fs::path folder) {
    std::error_code ec;
    root_ = fs::canonical(folder, ec);
    if (ec) {
        root_ = folder;
        LogWarning("resources: folder " + folder.string() +
                   " not found; every resource is missing");
    }
    InitPngDecoding();
    dataLoader_ = MakeEntry(typeid(DataAsset), std::make_shared<DataAssetLoader>(types_));
    AddLoader(typeid(TextAsset), std::make_unique<TextAssetLoader>());
    AddLoader(typeid(ImageData), std::make_unique<ImageDataLoader>());
}

ResourceCatalogue::~ResourceCatalogue() = default;

ResourceCatalogue* ResourceCatalogue::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<ResourceCatalogue>() : nullptr;
}

fs::path ResourceCatalogue::DefaultFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    fs::path base = ec ? fs::current_path(ec) : exe.parent_path();
    return base / "resources";
}

void ResourceCatalogue::AddLoader(std::type_index type, std::unique_ptr<AssetLoader> loader) {
    loaders_.insert_or_assign(type, MakeEntry(type, std::move(loader)));
    auto kinds = std::make_shared<LoaderList>();
    for (auto& [key, entry] : loaders_) kinds->push_back(entry);
    kinds->push_back(dataLoader_);
    kinds_ = std::move(kinds);
}

std::shared_ptr<const LoaderEntry> ResourceCatalogue::EntryFor(std::type_index type,
                                                               bool isDataAsset,
                                                               const std::string& path) const {
    if (auto it = loaders_.find(type); it != loaders_.end()) return it->second;
    if (isDataAsset) return dataLoader_;
    LogError("resource '" + path + "': no loader for " + NameOf(type));
    return nullptr;
}

std::string ResourceCatalogue::NameOf(std::type_index type) const {
    if (auto name = types_.NameOf(type); !name.empty()) return name;
    if (auto it = loaders_.find(type); it != loaders_.end()) return it->second->kindName;
    if (type == std::type_index(typeid(DataAsset))) return dataLoader_->kindName;
    return type.name();
}

void ResourceCatalogue::LogWrongClass(const std::string& path, const Asset& asset,
                                      std::type_index asked) const {
    auto* data = dynamic_cast<const DataAsset*>(&asset);
    LogError("resource '" + path + "': asked for " + NameOf(asked) + ", found " +
             (data ? data->typeName() : std::string("another kind")));
}

bool ResourceCatalogue::Refused(const std::string& path) const {
    std::string why = CheckResourcePath(path);
    if (why.empty()) return false;
    LogError("resource '" + path + "' refused: " + why);
    return true;
}

std::shared_ptr<Asset> ResourceCatalogue::LoadWith(const std::string& path,
                                                   const LoaderEntry& entry) {
    if (Refused(path)) return nullptr;
    Key key{path, entry.key};
    std::shared_ptr<Asset> asset;
    if (FromCache(key, asset)) return asset;
    return Store(key, entry, ReadAndDecode(root_, path, entry, *kinds_));
}

bool ResourceCatalogue::FromCache(const Key& key, std::shared_ptr<Asset>& asset) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return false;
    const CacheEntry& e = it->second;
    switch (e.state) {
        case CacheEntry::State::Loaded:
            asset = e.asset;
            break;
        case CacheEntry::State::Missing:
            asset = nullptr;
            break;
        case CacheEntry::State::Failed:
            LogError(e.error);
            asset = nullptr;
            break;
        case CacheEntry::State::Loading:
            // A data asset that names itself, directly or through others.
            LogError("resource '" + key.first + "' refers to itself while it loads");
            asset = nullptr;
            break;
    }
    return true;
}

std::shared_ptr<Asset> ResourceCatalogue::Store(const Key& key, const LoaderEntry& entry,
                                                LoadOutcome outcome) {
    using State = CacheEntry::State;
    if (outcome.status == LoadOutcome::Status::Missing) {
        cache_[key].state = State::Missing;
        return nullptr;
    }
    if (outcome.status == LoadOutcome::Status::Failed) {
        CacheEntry& e = cache_[key];
        e.state = State::Failed;
        e.error = outcome.error;
        LogError(e.error);
        return nullptr;
    }
    cache_[key].state = State::Loading;
    std::shared_ptr<Asset> asset;
    std::string why;
    try {
        asset = entry.loader->Finish(*outcome.decoded, key.first, *this);
    } catch (const std::exception& ex) {
        why = std::string(": ") + ex.what();
    }
    // Look the entry up again: Finish may have loaded other resources.
    CacheEntry& e = cache_[key];
    if (!asset) {
        e.state = State::Failed;
        e.error =
            "resource '" + key.first + "': the " + entry.kindName + " could not be made" + why;
        LogError(e.error);
        return nullptr;
    }
    asset->SetPath(key.first);
    e.state = State::Loaded;
    e.asset = asset;
    return asset;
}

std::shared_ptr<ResourceRequest> ResourceCatalogue::LoadAsyncWith(
    const std::string& path, std::shared_ptr<const LoaderEntry> entry, std::type_index asked,
    Accepts accepts) {
    auto request = std::make_shared<ResourceRequest>(path, CurrentFrame());
    Waiter waiter{request, asked, std::move(accepts)};
    if (!entry || Refused(path)) {
        ready_.push_back({std::move(waiter), nullptr});
        return request;
    }
    Key key{path, entry->key};
    std::shared_ptr<Asset> asset;
    if (FromCache(key, asset)) {
        ready_.push_back({std::move(waiter), std::move(asset)});
        return request;
    }
    if (auto it = jobByKey_.find(key); it != jobByKey_.end()) {
        jobs_.at(it->second).waiters.push_back(std::move(waiter));
        return request;
    }
    if (!worker_) worker_ = std::make_unique<DecodeWorker>(root_);
    const std::uint64_t id = nextJobId_++;
    jobs_.emplace(id, PendingJob{key, entry, {std::move(waiter)}});
    jobByKey_.emplace(key, id);
    worker_->Push({id, path, entry, kinds_, FollowEntry(prefetchKind_), FollowEntry(pageKind_)});
    return request;
}

std::shared_ptr<const LoaderEntry> ResourceCatalogue::FollowEntry(
    const std::optional<std::type_index>& kind) const {
    if (!kind) return nullptr;
    auto it = loaders_.find(*kind);
    return it == loaders_.end() ? nullptr : it->second;
}

bool ResourceCatalogue::Exists(const std::string& path) {
    if (Refused(path)) return false;
    for (const auto& entry : *kinds_) {
        for (const auto& ext : entry->extensions) {
            if (ProbeFile(root_, path, ext) == FileProbe::Present) return true;
        }
    }
    return false;
}

void ResourceCatalogue::WaitForDecodes() {
    // A decoded data asset can start the loads of the pictures it names: wait for those too.
    while (worker_) {
        worker_->WaitUntilIdle();
        const std::uint64_t before = nextJobId_;
        ReceiveResults();
        if (nextJobId_ == before) break;
    }
}

size_t ResourceCatalogue::loadedCount() const {
    size_t n = 0;
    for (auto& [key, e] : cache_) n += e.state == CacheEntry::State::Loaded ? 1 : 0;
    return n;
}

long long ResourceCatalogue::CurrentFrame() const {
    App* app = App::TryCurrent();
    return app ? app->time().frameCount : 0;
}

void ResourceCatalogue::Deliver(Waiter& waiter, const std::shared_ptr<Asset>& asset) const {
    if (asset && !waiter.accepts(*asset)) {
        LogWrongClass(waiter.request->path(), *asset, waiter.asked);
        waiter.request->Finish(nullptr);
        return;
    }
    waiter.request->Finish(asset);
}

void ResourceCatalogue::FinishJob(PendingJob& job, LoadOutcome outcome, long long frame) {
    std::shared_ptr<Asset> asset;
    // A sync load of the same path may have got there first.
    if (!FromCache(job.key, asset)) asset = Store(job.key, *job.loader, std::move(outcome));
    for (auto& waiter : job.waiters) {
        if (waiter.request->issuedFrame() < frame) {
            Deliver(waiter, asset);
        } else {
            // Asked this very frame: the asset is made, the answer waits a frame.
            waiter.request->SetProgress(0.5f);
            ready_.push_back({std::move(waiter), asset});
        }
    }
}

std::optional<double> ResourceCatalogue::SecondsUntilNeeded() const {
    if (!jobs_.empty() || !ready_.empty() || !arrived_.empty()) return 0.0;
    return std::nullopt;
}

void ResourceCatalogue::OnAdvanceAsync() {
    const long long frame = CurrentFrame();
    // Requests never complete in the frame that made them, even when the answer is at hand.
    // Lists are taken first: completion listeners may ask for more.
    auto ready = std::exchange(ready_, {});
    for (auto& r : ready) {
        if (r.waiter.request->issuedFrame() < frame) {
            Deliver(r.waiter, r.asset);
        } else {
            ready_.push_back(std::move(r));
        }
    }

    if (!worker_) return;
    ReceiveResults();
    FinishWithinBudget(frame);
}

void ResourceCatalogue::ReceiveResults() {
    if (!worker_) return;
    // In the worker's order: a follow-up's result always comes after the one that named it.
    for (auto& result : worker_->TakeResults()) {
        auto it = jobs_.end();
        if (result.id != 0) {
            it = jobs_.find(result.id);
        } else if (auto byKey = jobByKey_.find(Key{result.path, result.kind->key});
                   byKey != jobByKey_.end() && jobs_.at(byKey->second).followUp) {
            it = jobs_.find(byKey->second);
            it->second.followUp = false;  // its one result is in
        }
        // Else a follow-up nobody waits for (cached meanwhile, or asked for otherwise): dropped.
        if (it == jobs_.end()) continue;
        Arrived arrived{it->first, std::move(result.outcome), {}};
        const bool namesPictures = !it->second.prefetch && prefetchKind_ &&
                                   arrived.outcome.status == LoadOutcome::Status::Decoded &&
                                   !arrived.outcome.prefetch.empty();
        if (namesPictures) {
            arrived.needs =
                StartPrefetches(*prefetchKind_, arrived.outcome.prefetch, result.startedPrefetch);
        }
        // A sprite cut from an atlas page waits for its page, whoever asked for the sprite.
        if (pageKind_ && arrived.outcome.status == LoadOutcome::Status::Decoded &&
            !arrived.outcome.pages.empty()) {
            for (auto& key :
                 StartPrefetches(*pageKind_, arrived.outcome.pages, result.startedPages)) {
                arrived.needs.push_back(std::move(key));
            }
        }
        if (arrived.needs.empty()) {
            arrived_.push_back(std::move(arrived));
        } else {
            dependents_.push_back(std::move(arrived));
        }
    }
}

std::vector<ResourceCatalogue::Key> ResourceCatalogue::StartPrefetches(
    std::type_index kind, const std::vector<std::string>& paths,
    const std::vector<std::string>& started) {
    std::vector<Key> needs;
    auto loader = loaders_.find(kind);
    if (loader == loaders_.end()) return needs;
    for (const auto& path : paths) {
        // A path that leaves the folder is refused, with its error, when Finish asks for it.
        if (!CheckResourcePath(path).empty()) continue;
        Key key{path, loader->second->key};
        if (cache_.count(key)) continue;
        needs.push_back(key);
        if (jobByKey_.count(key)) continue;  // already on its way, for the game or another set
        const std::uint64_t id = nextJobId_++;
        PendingJob job{key, loader->second, {}};
        job.prefetch = true;
        job.followUp = std::find(started.begin(), started.end(), path) != started.end();
        const bool push = !job.followUp;
        jobs_.emplace(id, std::move(job));
        jobByKey_.emplace(key, id);
        // No other kinds: a text that names no picture is just missing, quietly.
        if (push)
            worker_->Push({id, path, loader->second, noKinds_, nullptr, FollowEntry(pageKind_)});
    }
    return needs;
}

void ResourceCatalogue::ReleaseDependents() {
    for (auto it = dependents_.begin(); it != dependents_.end();) {
        const bool waiting = std::any_of(it->needs.begin(), it->needs.end(),
                                         [&](const Key& key) { return jobByKey_.count(key) > 0; });
        if (waiting) {
            ++it;
            continue;
        }
        arrived_.push_back(std::move(*it));
        it = dependents_.erase(it);
    }
}

void ResourceCatalogue::FinishWithinBudget(long long frame) {
    // Finishing makes GPU textures, the one part of a load that must run in the frame: spread
    // it over frames so that no frame stalls on a whole resource set, or one big picture, at
    // once.
    std::size_t spent = 0;
    while (true) {
        if (arrived_.empty()) ReleaseDependents();
        if (arrived_.empty()) break;
        Arrived& front = arrived_.front();
        if (!SendAhead(front, spent)) break;
        const std::size_t cost = front.sentAhead ? 0 : front.outcome.finishCost;
        if (spent > 0 && spent + cost > finishBudget_) break;
        spent += cost;
        Arrived next = std::move(front);
        arrived_.pop_front();
        FinishArrived(std::move(next), frame);
    }
}

bool ResourceCatalogue::SendAhead(Arrived& arrived, std::size_t& spent) {
    if (arrived.sentAhead || arrived.outcome.status != LoadOutcome::Status::Decoded ||
        !arrived.outcome.decoded || arrived.outcome.finishCost == 0) {
        return true;
    }
    auto job = jobs_.find(arrived.id);
    if (job == jobs_.end() || !job->second.loader->loader->SendsInParts()) return true;
    // A sync load of the same path got there first: Finish will keep that one.
    if (cache_.count(job->second.key)) return true;
    if (spent > 0 && spent >= finishBudget_) return false;
    const std::size_t left = finishBudget_ > spent ? finishBudget_ - spent : 0;
    // The first part of a frame always goes, so every load moves on.
    arrived.sentAhead =
        job->second.loader->loader->SendPart(*arrived.outcome.decoded, left, spent == 0, spent);
    return arrived.sentAhead;
}

void ResourceCatalogue::FinishArrived(Arrived arrived, long long frame) {
    auto it = jobs_.find(arrived.id);
    if (it == jobs_.end()) return;
    PendingJob job = std::move(it->second);
    jobs_.erase(it);
    jobByKey_.erase(job.key);
    if (!job.prefetch) {
        FinishJob(job, std::move(arrived.outcome), frame);
        return;
    }
    // A text that names no picture leaves no trace. A broken picture is remembered, and its
    // error logged when the set's Read asks for it, as a sync load would.
    if (cache_.count(job.key)) return;
    switch (arrived.outcome.status) {
        case LoadOutcome::Status::Missing:
            break;
        case LoadOutcome::Status::Failed: {
            CacheEntry& e = cache_[job.key];
            e.state = CacheEntry::State::Failed;
            e.error = arrived.outcome.error;
            break;
        }
        case LoadOutcome::Status::Decoded:
            Store(job.key, *job.loader, std::move(arrived.outcome));
            break;
    }
}

void ResourceCatalogue::OnUnloadUnusedAssets() {
    // Pictures finished for a data asset that is still loading are not unused: its Read is
    // about to take them.
    std::set<Key> held;
    for (const auto& d : dependents_) held.insert(d.needs.begin(), d.needs.end());
    for (const auto& d : arrived_) held.insert(d.needs.begin(), d.needs.end());
    // Freeing a data asset can leave the sprites it named unused, so repeat until nothing
    // more goes. Assets are destroyed outside the walk, in case a destructor looks around.
    while (true) {
        std::vector<std::shared_ptr<Asset>> dropped;
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (it->second.state == CacheEntry::State::Loaded &&
                it->second.asset.use_count() == 1 && !held.count(it->first)) {
                dropped.push_back(std::move(it->second.asset));
                it = cache_.erase(it);
            } else {
                ++it;
            }
        }
        if (dropped.empty()) break;
    }
}

}  // namespace engine
