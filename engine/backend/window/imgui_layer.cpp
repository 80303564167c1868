/*
 * Owns one ImGui context with its SDL2 and OpenGL 3 backends and runs one ImGui frame per
 * DrawFrame. Init records how far it got in m_platform and m_renderer, and Shutdown undoes just
 * those parts, so it serves a failed start, an explicit stop and the destructor alike. The context
 * doubles as the initialized flag, and the other calls do nothing without it.
 */
#include "engine/backend/window/imgui_layer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
constexpr const char* kGlslVersion = "#version 330 core";
}  // namespace

ImGuiLayer::~ImGuiLayer() { Shutdown(); }

bool ImGuiLayer::Init(SDL_Window* window, void* glContext) {
    if (initialized()) return true;
    IMGUI_CHECKVERSION();
    m_context = ImGui::CreateContext();
    ImGui::SetCurrentContext(m_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // overlays place their windows themselves; nothing is saved
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    m_platform = window && ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    // The renderer is tried only after the platform backend started, so m_renderer alone tells
    // whether both did.
    m_renderer = m_platform && ImGui_ImplOpenGL3_Init(kGlslVersion);
    if (!m_renderer) {
        Log::Warning("No debug GUI: the ImGui SDL2/OpenGL3 backends did not start");
        Shutdown();
        return false;
    }
    return true;
}

void ImGuiLayer::Shutdown() {
    if (!m_context) return;
    ImGui::SetCurrentContext(m_context);
    // The reverse of the order in Init; the backends keep their state in the context, so it goes
    // last.
    if (m_renderer) ImGui_ImplOpenGL3_Shutdown();
    if (m_platform) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(m_context);
    m_context = nullptr;
    m_platform = false;
    m_renderer = false;
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    if (!initialized()) return false;
    ImGui::SetCurrentContext(m_context);
    // ImGui sees every event; the result below only decides whether the game sees it too.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            // Quit, window and finger events are never withheld from the game.
            return false;
    }
}

void ImGuiLayer::DrawFrame(World& world) {
    if (!initialized()) return;
    ImGui::SetCurrentContext(m_context);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    world.DrawDebugGui(m_gui);
    // ImGui needs every Begin closed before Render.
    m_gui.CloseAll();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
