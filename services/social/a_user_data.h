#pragma once

#include <string>
#include <utility>

namespace engine {
class Texture2D;
}

namespace Facebook {

// A social-network user as the game keeps it: id, name, picture and the game data packed into
// one int for the network.
class AUserData {
public:
    virtual ~AUserData() = default;

    const std::string& userId() const { return m_userId; }
    const std::string& userName() const { return m_userName; }
    // Not owned; none until a picture is set.
    engine::Texture2D* userPicture() const { return m_userPicture; }
    void SetUserId(std::string userId) { m_userId = std::move(userId); }
    void SetUserName(std::string userName) { m_userName = std::move(userName); }
    void SetTexture(engine::Texture2D* picture) { m_userPicture = picture; }

    virtual int GetData() const = 0;
    virtual void SetData(int data) = 0;
    virtual void UpdateData() = 0;

protected:
    AUserData() = default;
    explicit AUserData(std::string userId) : m_userId(std::move(userId)) {}
    AUserData(const AUserData&) = default;
    AUserData& operator=(const AUserData&) = default;

private:
    std::string m_userId;
    std::string m_userName;
    engine::Texture2D* m_userPicture = nullptr;
};

}  // namespace Facebook
