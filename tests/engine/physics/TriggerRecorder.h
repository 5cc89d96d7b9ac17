// Test helpers for the trigger physics: a component that writes every trigger
// callback it hears into a shared journal as "label:kind:other", and can act on a
// begin; and a runtime that runs exactly one physics step per frame.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/runtime/Runtime.h"

namespace physics_test {

using Journal = std::vector<std::string>;

class TriggerRecorder : public engine::Component {
public:
    TriggerRecorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    std::function<void(engine::Collider2D& other)> onBegin;

    void OnTriggerBegin(engine::Collider2D& other) override {
        Note("begin", other);
        if (onBegin) onBegin(other);
    }
    void OnTriggerStay(engine::Collider2D& other) override { Note("stay", other); }
    void OnTriggerEnd(engine::Collider2D& other) override { Note("end", other); }

private:
    void Note(const char* kind, engine::Collider2D& other) {
        journal_.push_back(label_ + ":" + kind + ":" + other.gameObject().name());
    }
    Journal& journal_;
    std::string label_;
};

inline engine::RuntimeOptions OneStepPerFrame() {
    engine::RuntimeOptions o;
    o.frameTime = engine::Clock::kFixedStep;
    return o;
}

// A circle trigger named `name` at `at` that records what it hears under the same name.
inline engine::GameObject& Circle(Journal& journal, const std::string& name, engine::Vector2 at, float radius = 0.5f) {
    engine::GameObject& go = engine::CreateObject(name);
    go.transform().SetPosition(at);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
    go.AddComponent<TriggerRecorder>(journal, name);
    return go;
}

inline TriggerRecorder& RecorderOf(engine::GameObject& go) { return *go.GetComponent<TriggerRecorder>(); }

}  // namespace physics_test
