// Prefab: an object template, a name and a function that builds the object.
//
// Instantiate(prefab) builds a fresh copy named "<name>(Clone)"; its hooks run
// once the whole copy is built. A template's authored values can be read without
// making a copy through Template(), a detached instance that never runs hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class Prefab {
public:
    using Builder = std::function<void(GameObject&)>;

    Prefab(std::string name, Builder build);
    ~Prefab();
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    const std::string& name() const { return name_; }
    const std::string& CloneName() const { return cloneName_; }

    // Runs the builder on `root` (already named); used by Instantiate.
    void Build(GameObject& root) const;

    // The detached instance that shows what a copy will look like.
    GameObject& Template() const;
    template <class T>
    T* Get() const {
        return Template().GetComponent<T>();
    }

    // Builds this template as a part of another object under construction, named
    // after the prefab without "(Clone)".
    GameObject& BuildChild(GameObject& parent) const;

private:
    std::string name_;
    std::string cloneName_;
    Builder build_;
    mutable std::unique_ptr<GameObject> template_;
};

}  // namespace engine
