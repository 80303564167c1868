/*
 * Measures text lookup, table loading and label updates of the language code against a generated
 * English table. LanguageData does the shared setup: it points the process-wide data path at a
 * temporary folder, writes the configuration and table there and starts the language facade, and
 * its destructor undoes this. Each benchmark builds its fixture first, then reads the allocation
 * counter and enters the timed loop, so setup stays out of both time and allocation figures.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/language_settings.h"
#include "gui/language/local_language_dao.h"
#include "platform/prefs/file_platform_prefs.h"
#include "support/allocation_counter.h"

namespace {

constexpr int kEntries = 2000;

std::string Id(int i) { return "guibench_label_" + std::to_string(i) + "_lbl"; }

// A data folder of its own with an English table of 2,000 texts, a world to read it through
// and the facade started on it.
class LanguageData {
public:
    // The previous data path is saved before the body replaces it, so the destructor can put it
    // back. The files and the prefs object must exist before InitLanguage, which therefore comes
    // last.
    LanguageData() : m_previousData(engine::Paths::DataPath()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "runner-bench-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs the writable buffer of a local
        // string instead of a temporary or a literal.
        m_path = ::mkdtemp(pattern.data());
        engine::Paths::SetDataPath(m_path);
        Write("Language/Configuration.xml",
              "<r><string name=\"languagessupported\">English</string><string name=\"defaultlanguage\">English</string>"
              "<string name=\"pathstrings\">Language/Strings</string><string name=\"namefile\">strings</string></r>");
        std::string table = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n";
        for (int i = 0; i < kEntries; ++i) {
            table += "  <string name=\"" + Id(i) + "\">Text number " + std::to_string(i) + " with {0} and {1}</string>\n";
        }
        // The path follows the configuration written above: pathstrings, then the language name,
        // then namefile with .xml.
        Write("Language/Strings/English/strings.xml", table + "</resources>\n");
        m_prefs = std::make_unique<platform::FilePlatformPrefs>(m_path / "platform_prefs.json");
        Language::LanguageSettings::InitLanguage(*m_prefs);
    }
    ~LanguageData() {
        // The facade was started with a reference to *m_prefs, so it is shut down here, before the
        // members are destroyed.
        Language::LanguageSettings::Shutdown();
        engine::Paths::SetDataPath(m_previousData);
        std::error_code ignored;
        // The error_code overload reports a failed delete through its argument, so no filesystem
        // error is thrown out of the destructor.
        std::filesystem::remove_all(m_path, ignored);
    }
    LanguageData(const LanguageData&) = delete;
    LanguageData& operator=(const LanguageData&) = delete;

    engine::World& world() { return m_world; }

private:
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = m_path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path m_path;
    std::filesystem::path m_previousData;
    engine::World m_world;
    std::unique_ptr<platform::FilePlatformPrefs> m_prefs;
};

void ReportAllocations(benchmark::State& state, std::size_t before) {
    // The right side is evaluated before the counter entry is created, so inserting that entry is
    // not counted. kAvgIterations divides by the iteration count: 3,000 allocations in 1,000
    // iterations show as 3.
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_GetString(benchmark::State& state) {
    const LanguageData data;
    std::vector<std::string> ids;
    // Every seventh id, from 0 to 1995, gives 286 ids spread over the table. They are built up
    // front so that string building is not measured.
    for (int i = 0; i < kEntries; i += 7) ids.push_back(Id(i));
    std::size_t next = 0;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Language::LanguageSettings::GetString(ids[next]).size());
        next = next + 1 == ids.size() ? 0 : next + 1;
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_GetString);

void BM_LoadTable2000(benchmark::State& state) {
    // Not used by name again, but it must live as long as dao is in use, because its destructor
    // removes the folder.
    const LanguageData data;
    LocalLanguageDAO dao;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        dao.SetCurrentLanguage(Language::SystemLanguage::English);
        benchmark::DoNotOptimize(dao.size());
    }
    ReportAllocations(state, before);
    state.counters["entries"] = static_cast<double>(dao.size());
}
BENCHMARK(BM_LoadTable2000)->Unit(benchmark::kMillisecond);

void BM_UpdateTextTwoValues(benchmark::State& state) {
    LanguageData data;
    engine::GameObject* object = data.world().CreateGameObject("Label");
    object->AddComponent<engine::ui::MeshText>();
    auto* label = object->AddComponent<StringTMSettings>();
    // Entry 1234 reads "Text number 1234 with {0} and {1}", so the two values match its two
    // placeholders.
    label->SetIdString(Id(1234), {1234567, "runner"});
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        label->UpdateText();
        benchmark::DoNotOptimize(label->component()->text.data());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_UpdateTextTwoValues);

// The log goes quiet so that nothing but the measured work runs.
const bool kQuiet = [] {
    // This runs while the namespace's constants are initialized, before any benchmark starts.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
}();

}  // namespace
