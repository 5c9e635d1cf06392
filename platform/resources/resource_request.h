#pragma once
// An async resource load: completes on a later frame, on the main thread, with the asset or
// null (missing, refused, wrong kind or broken; the log says which).
#include <memory>
#include <string>

#include "platform/core/async_operation.h"
#include "platform/resources/asset.h"

namespace engine {

class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::string path, long long issuedFrame)
        : path_(std::move(path)), issuedFrame_(issuedFrame) {}

    const std::string& path() const { return path_; }
    // Null until done, and after a failed load.
    const std::shared_ptr<Asset>& asset() const { return asset_; }
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

    // For the catalogue.
    long long issuedFrame() const { return issuedFrame_; }
    void Finish(std::shared_ptr<Asset> asset) {
        asset_ = std::move(asset);
        Complete();
    }

private:
    std::string path_;
    long long issuedFrame_;
    std::shared_ptr<Asset> asset_;
};

}  // namespace engine
