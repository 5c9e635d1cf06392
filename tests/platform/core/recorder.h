#pragma once
// A component that writes every lifecycle step it receives into a shared journal.
#include <string>
#include <vector>

#include "platform/core/app.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    // The journal must outlive the App (its teardown runs disable and destroy steps).
    Recorder(Journal* j, std::string t) : journal(j), tag(std::move(t)) {}
    Journal* journal;
    std::string tag;
    int configured = 0;  // a field a builder sets

protected:
    void Note(const char* step) {
        if (journal) journal->push_back(tag + ":" + step);
    }
    void Awake() override {
        Note("Awake");
        if (configured) Note(("configured=" + std::to_string(configured)).c_str());
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
};

inline Recorder* AddRecorder(engine::SceneObject* o, Journal& j, std::string tag) {
    return o->AddComponent<Recorder>(&j, std::move(tag));
}

}  // namespace enginetest
