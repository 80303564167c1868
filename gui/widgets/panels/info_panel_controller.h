#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/record_codec.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"
#include "gui/language/system_language.h"

// A panel whose text is chosen by the device's language (else English) and that closes with
// the back key.
class InfoPanelController : public engine::Component {
    ENGINE_COMPONENT(InfoPanelController)
public:
    struct TextLanguage {
        Language::SystemLanguage systemLanguage = Language::SystemLanguage::English;
        std::string text;

        static void DescribeRecord(engine::RecordBuilder<TextLanguage>& record) {
            record.Field("systemLanguage", &TextLanguage::systemLanguage).Field("text", &TextLanguage::text);
        }
    };

    static void Describe(engine::TypeBuilder<InfoPanelController>& type);

    // Shows the text of the device's language, else the first English one; with neither the
    // text is left as it is and the gap logged.
    void Start() override;
    void Update() override;

    // Destroys the panel's object.
    void Close();

private:
    const TextLanguage* Find(Language::SystemLanguage language) const;

    engine::Ref<engine::ui::Text> m_KelvoText;
    std::vector<TextLanguage> m_TextLanguages;
};
