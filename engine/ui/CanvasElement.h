// CanvasElement: a UI component that brings its own looks or its children's
// layout up to date just before its part of the canvas is drawn or touched
// (a button's tint, a slider's fill, a grid's cells).
#pragma once

namespace engine {

class CanvasElement {
public:
    virtual ~CanvasElement() = default;
    virtual void Refresh() = 0;
};

}  // namespace engine
