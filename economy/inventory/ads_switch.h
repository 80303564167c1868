#pragma once

namespace ZK::Store {

// The ad front-end's on/off switch, as the inventory uses it when a purchase or a restored
// snapshot owns "removeads". The front-end installs itself in the world's services; without
// it the request is dropped.
class IAdsSwitch {
public:
    virtual void SetAdsEnabled(bool enabled) = 0;

protected:
    ~IAdsSwitch() = default;
};

namespace AdsSwitch {

// Forwards to the installed switch; nothing without one.
void SetAdsEnabled(bool enabled);

}  // namespace AdsSwitch
}  // namespace ZK::Store
