#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "foundation/data/data_texts.h"
#include "foundation/data/resource_content.h"

namespace DAO {

// A record's reference to content by resource path. The content is loaded on the first
// GetAsset and kept until Unload; a path that names nothing is tried again on the next call.
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }

    // The kept content read as T. Null when the path names nothing, and (logged) when the
    // content is of another type than T.
    template <ResourceContent T>
    T* GetAsset();
    // Forgets the kept content; the next GetAsset loads again.
    void Unload() { m_asset = nullptr; }
    // The kept content, null until loaded and after Unload.
    engine::Object* loadedContent() const { return m_asset.Get(); }

private:
    std::string m_path;
    engine::Ref<engine::Object> m_asset;
};

template <ResourceContent T>
T* Asset::GetAsset() {
    if (!m_asset) m_asset = LoadResource<T>(m_path);
    engine::Object* const content = m_asset.Get();
    if (!content) return nullptr;
    T* const typed = ContentAs<T>(content);
    if (!typed) {
        engine::Log::Error(std::string(DataTexts::kWrongContentStart) + m_path +
                           std::string(DataTexts::kWrongContentMiddle) + ContentTypeName<T>());
    }
    return typed;
}

}  // namespace DAO
