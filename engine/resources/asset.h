#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

// Base of loadable assets (text, data tables, clips, ...), owned by Resources.
class Asset : public Object {
public:
    const std::string& resourcePath() const { return m_resourcePath; }

private:
    friend class Resources;
    std::string m_resourcePath;
};

// The whole text of a resource file.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }

    static std::unique_ptr<TextAsset> FromText(const std::string& /*path*/, std::string text) {
        return std::make_unique<TextAsset>(std::move(text));
    }

private:
    std::string m_text;
};

}  // namespace engine
