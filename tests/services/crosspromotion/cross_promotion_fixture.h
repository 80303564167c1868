#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/png_image.h"
#include "engine/register_engine_types.h"
#include "platform/links/local_link_opener.h"
#include "services/crosspromotion/cross_promotion_ad.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/i_cross_promotion_proxy.h"
#include "fake_cross_promotion_proxy.h"
#include "services/register_types.h"
#include "support/local_http_server.h"
#include "support/poll_until.h"
#include "support/remote_values_fixture.h"
#include "support/temp_folder.h"

namespace test {

// A headless world with remote defaults, a recording link opener, a cross-promotion manager and
// a local image server: "/img/W_H_name.png" answers a W x H PNG, "/bad/..." bytes that are no
// image, "/missing/..." 404; every request path (with its query) is recorded.
class CrossPromotionFixture : public ::testing::Test {
protected:
    using AdType = KxLib::CrossPromotion::AdType;
    using AdPtr = CrossPromotionManager::AdPtr;

    CrossPromotionFixture() {
        engine::RegisterEngineTypes();
        RegisterServicesTypes();
        m_server.server().Get(R"(/img/(\d+)_(\d+)_.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content(Png(std::stoi(request.matches[1]), std::stoi(request.matches[2])), "image/png");
        });
        m_server.server().Get(R"(/bad/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content("not a picture", "image/png");
        });
        m_server.server().Get(R"(/missing/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.status = 404;
        });
        m_server.server().Get(R"(/click.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content("ok", "text/plain");
        });
        m_server.Start();
        manager = world.CreateGameObject("CrossPromotion")->AddComponent<CrossPromotionManager>();
    }

    // An entry of the kind whose image is served under `path` ("/img/4_2_a.png", "/missing/b.png").
    AdPtr Ad(const AdType kind, const std::string& path, const std::string& id = "com.example.game") const {
        return std::make_shared<CrossPromotionAd>("https://play.google.com/store/apps/details?id=" + id, m_server.Url(path),
                                                  kind, 0);
    }

    bool StepUntil(const std::function<bool()>& done) {
        return PollUntil(done, [this] { world.Step(); });
    }
    // Lets the downloads started so far complete, in frames that take no time of the world's
    // clocks (retries wait for real time the test gives).
    void Settle() {
        PollFor(30, std::chrono::milliseconds(150), [this] { world.Step(0.0); });
    }

    std::vector<std::string> Requests() const {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    int RequestsOf(const std::string& path) const {
        int count = 0;
        for (const std::string& request : Requests()) count += request.rfind(path, 0) == 0 ? 1 : 0;
        return count;
    }
    std::string Url(const std::string& path) const { return m_server.Url(path); }

    engine::World world;
    const engine::World::Scope scope{world};
    ScopedRemoteValues remote{world};
    platform::LocalLinkOpener links;
    const engine::ServiceRegistry::Scope<platform::LinkOpener> linksScope = world.services().Install<platform::LinkOpener>(links);
    FakeCrossPromotionProxy proxy;
    CrossPromotionManager* manager = nullptr;

private:
    void Record(const httplib::Request& request) {
        std::string line = request.path;
        if (!request.params.empty()) {
            // The raw query as it was sent.
            const std::string& target = request.target;
            const std::size_t query = target.find('?');
            if (query != std::string::npos) line = target;
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(line);
    }
    std::string Png(const int width, const int height) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return PngBytes(m_folder.path(), width, height, {200, 200, 200});
    }

    TempFolder m_folder;
    LocalHttpServer m_server;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

}  // namespace test
