#pragma once

#include "engine/backend/window/imgui_debug_gui.h"

struct SDL_Window;
union SDL_Event;
struct ImGuiContext;

namespace engine {

class World;

// Dear ImGui on the window: its context, the SDL2 platform and OpenGL 3 renderer backends, and
// the world's debug GUI hook drawn through it once per frame. Call everything on the thread
// that owns the GL context.
class ImGuiLayer {
public:
    ImGuiLayer() = default;
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // With the window's GL 3.3 core context current. False, with one logged line, when a backend
    // does not start; the layer then draws nothing.
    bool Init(SDL_Window* window, void* glContext);
    void Shutdown();
    bool initialized() const { return m_context != nullptr; }

    // Every SDL event, before the game's input sees it. True when a debug window wants the
    // mouse or keyboard for it, so the game may skip it.
    bool ProcessEvent(const SDL_Event& event);
    // Once per drawn frame, after the scene and UI are drawn and before the buffer swap: runs
    // the world's OnDebugGui hooks and draws what they made on top.
    void DrawFrame(World& world);

private:
    ImGuiContext* m_context = nullptr;
    bool m_platform = false;
    bool m_renderer = false;
    ImGuiDebugGui m_gui;
};

}  // namespace engine
