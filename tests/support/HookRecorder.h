// A component that writes each hook it receives into a shared journal, for
// tests of hook order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class HookRecorder : public engine::Component {
public:
    explicit HookRecorder(Journal& journal, std::string label = "") : journal_(journal), label_(std::move(label)) {}

    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnFirstFrame() override { Note("first-frame"); }
    void OnFrame() override { Note("frame"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }

    bool recordFrames = false;  // frame and step hooks are noisy; off unless asked

private:
    void Note(const std::string& hook) {
        if (!recordFrames && (hook == "frame" || hook == "step")) return;
        journal_.push_back(label_.empty() ? hook : label_ + ":" + hook);
    }
    Journal& journal_;
    std::string label_;
};

}  // namespace testing_support
