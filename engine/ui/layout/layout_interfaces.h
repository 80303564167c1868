#pragma once

namespace engine::ui {

// Sizes an element asks of the layout that places it. A value below 0 means "not set".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, before the horizontal and the vertical placing pass respectively.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Among the elements on one object, the highest priority that sets a value wins.
    virtual int layoutPriority() const = 0;
};

// Places and sizes rectangles: first along x for a whole tree, then along y (parents first).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that lays out the children of its object.
class ILayoutGroup : public ILayoutController {};

// An element that may ask the layout above it to leave it out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
