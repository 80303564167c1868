#pragma once

#include <string>

namespace ZK::UI {

// How an item button of the customisation store talks to its page.
class IGUICustomStore {
public:
    virtual ~IGUICustomStore() = default;
    // The page has focus and takes input.
    virtual bool inputActive() const = 0;
    // The runner takes the item for good.
    virtual void ItemSelected(const std::string& id) = 0;
    // The list settled on the item at that index.
    virtual void ItemShown(int index) = 0;
};

}  // namespace ZK::UI
