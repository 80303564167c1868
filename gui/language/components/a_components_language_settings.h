#pragma once

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "gui/language/components/i_object_language_settings.h"

namespace Language::Components {

// A localised component driving the UI element T beside it with records H: a default record
// and per-language ones. Where several records have the language, the last one counts.
template <class T, class H>
class AComponentsLanguageSettings : public engine::Component, public IObjectLanguageSettings {
public:
    T* component() const { return m_component.Get(); }
    const H& settingDefault() const { return m_settingDefault; }
    const std::vector<H>& listSettingComponent() const { return m_listSettingComponent; }
    void SetSettingDefault(H setting) { m_settingDefault = std::move(setting); }
    void SetListSettingComponent(std::vector<H> settings) { m_listSettingComponent = std::move(settings); }

    // Takes the element on the own object unless one was assigned.
    void Awake() override {
        if (!m_component) m_component = GetComponent<T>();
    }

    // A component whose default record was never filled in first takes the element's present
    // style as its default, so applying a language keeps the look the layout gave the element.
    void SetObject(SystemLanguage language) override {
        T* const element = Element();
        if (!element) return;
        if (DefaultSettingIsNull()) m_settingDefault.Setting(*element);
        RecordFor(language).SetObject(*element);
    }
    void Setting(SystemLanguage language) override {
        T* const element = Element();
        if (!element) return;
        if (H* const record = LastRecordOf(language)) {
            record->Setting(*element);
            return;
        }
        H& record = m_listSettingComponent.emplace_back();
        record.SetLanguage(language);
        record.Setting(*element);
    }
    void SetDefaultSetting() override {
        T* const element = Element();
        if (!element) return;
        m_settingDefault = H();
        m_settingDefault.Setting(*element);
    }
    bool CompareCurrentSetting(SystemLanguage language) override {
        const H* const record = LastRecordOf(language);
        T* const element = Element();
        if (!record || !element) return false;
        H present;
        present.Setting(*element);
        return record->Equals(present);
    }
    bool DefaultSettingIsNull() override { return m_settingDefault.Equals(H()); }
    bool CopyValues(const engine::Component& other) override {
        if (typeid(other) != typeid(*this)) return false;
        const auto& source = dynamic_cast<const AComponentsLanguageSettings&>(other);
        m_settingDefault = source.m_settingDefault;
        m_listSettingComponent = source.m_listSettingComponent;
        return true;
    }

protected:
    // The fields every localised component shares, for the Describe of a concrete type C.
    template <class C>
    static void DescribeSettings(engine::TypeBuilder<C>& type) {
        type.template Field<engine::Ref<T>>("m_component", &C::m_component)
            .template Field<H>("m_settingDefault", &C::m_settingDefault)
            .template Field<std::vector<H>>("m_listSettingComponent", &C::m_listSettingComponent);
    }

    // The element, or null (logged) when there is none to drive. A component whose object has
    // not woken yet (it sits under an inactive parent) looks for the element now.
    T* Element() {
        if (!m_component) m_component = GetComponent<T>();
        T* const element = m_component.Get();
        if (!element) engine::Log::Warning(std::string(TypeName()) + " on " + gameObject().name() + ": no element to drive");
        return element;
    }

private:
    H* LastRecordOf(SystemLanguage language) {
        for (auto record = m_listSettingComponent.rbegin(); record != m_listSettingComponent.rend(); ++record) {
            if (record->GetLanguage() == language) return &*record;
        }
        return nullptr;
    }
    const H& RecordFor(SystemLanguage language) {
        const H* const record = LastRecordOf(language);
        return record ? *record : m_settingDefault;
    }

    engine::Ref<T> m_component;
    H m_settingDefault;
    std::vector<H> m_listSettingComponent;
};

}  // namespace Language::Components
