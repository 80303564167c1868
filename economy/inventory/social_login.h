#pragma once

namespace ZK::Store {

// Whether the social-network login is active, as the social-network manager answers it. The
// manager installs itself in the world's services; until then the login reads as inactive and
// gift parts of that network stay hidden.
class ISocialLogin {
public:
    virtual bool IsActive() const = 0;

protected:
    ~ISocialLogin() = default;
};

namespace SocialLogin {

// The installed answer, false without one.
bool IsActive();

}  // namespace SocialLogin
}  // namespace ZK::Store
