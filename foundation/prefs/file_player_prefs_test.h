#pragma once

#include <string>
#include <string_view>

// The developer panel that writes and reads four sample values in the file-backed store.
// The panel's inputs show the four values.
class FilePlayerPrefsTest {
public:
    void Start() { Load(); }
    // Reads the four keys, the current values serving as defaults.
    void Load();
    // Writes the four keys and saves the store; false when the save failed.
    bool Save();

    // Bound to the inputs. Number text that does not convert is logged and ignored.
    void StringDataUpdate(std::string_view text) { m_stringData = text; }
    void IntergerDataUpdate(std::string_view text);
    void FloatDataUpdate(std::string_view text);
    void BoolDataUpdate(bool flag) { m_boolData = flag; }

    const std::string& stringData() const { return m_stringData; }
    int intergerData() const { return m_intergerData; }
    float floatData() const { return m_floatData; }
    bool boolData() const { return m_boolData; }

private:
    std::string m_stringData;
    int m_intergerData = 0;
    float m_floatData = 0;
    bool m_boolData = false;
};
