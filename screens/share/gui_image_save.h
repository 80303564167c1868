#pragma once

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/raw_image.h"
#include "gui/screens/gui_base.h"

class StringTMSettings;

namespace ZK::UI {

// The image popup of a share (screen 41): saves the picture of the extra "texture" as
// "Screenshot.png" in the private data folder, shows it, and shares it with a localised text
// through the platform's share sheet or hands it to the social network's share page. Back from
// the share sheet, a fade closes every screen above the game-over screen.
class GUI_imageSave : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUI_imageSave, "ZK.UI.GUI_imageSave")
public:
    static void Describe(engine::TypeBuilder<GUI_imageSave>& type);

    // Saves and shows the picture; without one the share button does nothing.
    void Start() override;
    void OnCancel() override;
    // The first pause or resume after a share starts the way back to the game-over screen.
    void OnApplicationPause(bool paused) override;

    // Once: input off, the button sound and the share routine.
    void ShareImage();
    void BackUI();
    void ShareImageFBButtonOnClick();

    const std::filesystem::path& path() const { return m_path; }
    // A share went to the sheet and the app has not paused or resumed since.
    bool sharePending() const { return m_pause; }

private:
    // Waits for the file, then shares it with the text of the run's mode.
    engine::Routine CheckImage();
    // The share text and the analytics mode of the current run, the label showing its text.
    std::string ComposeText(int& mode) const;

    engine::Ref<engine::ui::RawImage> m_image;
    engine::Ref<StringTMSettings> text;
    std::filesystem::path m_path;
    bool m_pause = false;
    engine::Ref<engine::Texture2D> m_texture;
    // The picture of this opening was written to m_path.
    bool m_saved = false;
    engine::Ref<engine::GameObject> m_facebookShareButton;
};

}  // namespace ZK::UI
