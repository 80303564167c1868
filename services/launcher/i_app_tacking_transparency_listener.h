#pragma once

// Told when the platform's app-tracking permission request has been answered.
class IAppTackingTransparencyListener {
public:
    virtual ~IAppTackingTransparencyListener() = default;
    virtual void onAppTrackingTransparencyRequestComplete(bool status) = 0;
};
