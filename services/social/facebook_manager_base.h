#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/util/singleton.h"
#include "platform/http/multipart_form.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace Facebook {

// The social-network manager's base with the network switched off: it answers every request as
// a signed-out user with nothing to show. A callback, when given, gets its answer once, one
// frame after the call (never during it); the answer is dropped if the manager goes first.
template <class TUser, class Self>
class FacebookManagerBase : public Singleton<Self> {
public:
    using BoolCallback = std::function<void(bool)>;
    using SpriteCallback = std::function<void(engine::Sprite*)>;
    using TextureCallback = std::function<void(engine::Texture2D*)>;
    using FriendsCallback = std::function<void(const std::vector<TUser>&)>;

    bool initialized() const { return false; }
    bool isPlayerLogged() const { return false; }
    bool HavePublishActions() const { return false; }
    const TUser* localUser() const { return nullptr; }
    std::string userLocalId() const {
        const TUser* user = localUser();
        return user ? user->userId() : std::string();
    }

    virtual void Login(BoolCallback callback) { AnswerNextFrame(std::move(callback), false); }
    virtual void Logout() {}
    void Share(std::string_view /*url*/, std::string_view /*title*/, std::string_view /*description*/,
               engine::Texture2D* /*photo*/, BoolCallback callback) {
        AnswerNextFrame(std::move(callback), false);
    }
    virtual void SaveLocalData(BoolCallback callback) { AnswerNextFrame(std::move(callback), false); }
    void SetPlayerScore(int /*score*/, BoolCallback callback) { AnswerNextFrame(std::move(callback), false); }
    void PublishFeed(std::string_view /*message*/, BoolCallback callback) { AnswerNextFrame(std::move(callback), false); }
    void PublishPhoto(std::string_view /*message*/, const platform::MultipartForm& /*image*/, BoolCallback callback) {
        AnswerNextFrame(std::move(callback), false);
    }
    void PromptForPublish(BoolCallback callback) { AnswerNextFrame(std::move(callback), false); }
    void GetUserPicture(std::string_view /*userId*/, SpriteCallback callback) {
        AnswerNextFrame(std::move(callback), static_cast<engine::Sprite*>(nullptr));
    }
    void GetUserPicture(std::string_view /*userId*/, TextureCallback callback) {
        AnswerNextFrame(std::move(callback), static_cast<engine::Texture2D*>(nullptr));
    }
    void GetUserFriendsData(FriendsCallback callback) { AnswerNextFrame(std::move(callback), std::vector<TUser>()); }

private:
    template <class Callback, class Answer>
    void AnswerNextFrame(Callback callback, Answer answer) {
        if (callback) this->StartCoroutine(AnswerAfterFrame(std::move(callback), std::move(answer)));
    }

    template <class Callback, class Answer>
    engine::Routine AnswerAfterFrame(Callback callback, Answer answer) {
        co_await engine::WaitForNextFrame();
        callback(answer);
    }
};

}  // namespace Facebook
