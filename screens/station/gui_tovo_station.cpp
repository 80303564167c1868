/*
 * Lets the player pick one of the tickets and scrape it for the prize of the last selected mission
 * level. A pick comes from SetIdTicket, or from ForceSelectedTicket when the saved list already
 * names the station, and both end by setting m_indexSelected. That index makes Update poll the
 * matching brush until CompleteTicket claims the prize and sets it back to -1. The TovoStation
 * made in Start supplies the title and the prize, takes the claim, and is saved and destroyed with
 * the screen.
 */
#include "screens/station/gui_tovo_station.h"

#include <algorithm>
#include <utility>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/animation_extensions.h"
#include "gui/widgets/counter_text.h"
#include "screens/common/prize_display.h"
#include "screens/station/station_texts.h"

namespace ZK::UI {

namespace T = StationTexts;

void GUITovoStation::Describe(engine::TypeBuilder<GUITovoStation>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_animationTickets", &GUITovoStation::m_animationTickets)
        .Field("m_brushTickets", &GUITovoStation::m_brushTickets)
        .Field("m_textDescription", &GUITovoStation::m_textDescription)
        .Field("m_textTitle", &GUITovoStation::m_textTitle)
        .Field("m_pencentageScraping", &GUITovoStation::m_pencentageScraping)
        .Field("m_cameraRender", &GUITovoStation::m_cameraRender)
        .Field("m_imagePrizes", &GUITovoStation::m_imagePrizes)
        .Method("SetIdTicket", &GUITovoStation::SetIdTicket)
        .Method("ButtonCloseOnClick", &GUITovoStation::ButtonCloseOnClick)
        .Method("OnCancel", &GUITovoStation::OnCancel);
}

void GUITovoStation::Start() {
    ::UI::GUIBase::Start();
    m_stationId = Configuration::lastSelectedMissionLevelId().value_or("");
    // The screen is responsible for this object and destroys it in OnDestroy. Without a station it
    // stays open, but there is no title, no prize and nothing to claim.
    m_tovoStation = TovoStation::Insantiate(m_stationId);
    if (TovoStation* const station = m_tovoStation.Get()) {
        if (StringTMSettings* const title = m_textTitle.Get()) title->SetIdString(station->tovoStationName());
    } else {
        engine::Log::Warning(engine::FormatText(T::kNoStationLog, {m_stationId}));
    }
    // Must follow the creation of the station, because ForceSelectedTicket shows the prize that
    // the station holds.
    if (IsForceSelected()) ForceSelectedTicket();
    m_callback = GetObjectExtra<::UI::Action>(std::string(T::kCallback), nullptr);
}

std::vector<std::string> GUITovoStation::GetTovoStationViewed() {
    const std::string list = FilePlayerPrefs::GetString(T::kTicketSelectedKey, "");
    std::vector<std::string> ids;
    // An empty list gives no ids; the loop below would return one empty id for it.
    if (list.empty()) return ids;
    std::size_t begin = 0;
    while (true) {
        // For "a;b" the first pass finds the separator at 1, keeps "a" and goes on from 2; the
        // second finds none, keeps "b" and returns.
        const std::size_t end = list.find(T::kListSeparator, begin);
        ids.push_back(list.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return ids;
        begin = end + 1;
    }
}

bool GUITovoStation::IsForceSelected() const {
    const std::vector<std::string> viewed = GetTovoStationViewed();
    return std::find(viewed.begin(), viewed.end(), m_stationId) != viewed.end();
}

void GUITovoStation::SaveTovoStation() {
    const std::string list = FilePlayerPrefs::GetString(T::kTicketSelectedKey, "");
    // The first id is stored alone and later ones follow a separator: "a", then "a;b". An id must
    // not contain the separator itself, or GetTovoStationViewed would split it.
    FilePlayerPrefs::SetString(T::kTicketSelectedKey, list.empty() ? m_stationId : list + T::kListSeparator + m_stationId);
}

// Restores a pick made on an earlier visit. Which ticket it was is not stored, so the first one
// stands for it, and neither the saved list nor the screen's own clip is touched.
void GUITovoStation::ForceSelectedTicket() {
    if (StringTMSettings* const description = m_textDescription.Get()) description->SetIdString(T::kScrapeLabel);
    ShowPrize(0);
    for (int i = 0; i < kTicketCount; ++i) {
        // Each ticket plays its own clip, Ticket1 to Ticket3, with kForcedClipTime as start time
        // instead of 0. The second and third are destroyed when theirs end.
        PlayTicket(i, std::string(T::kTicketClipPrefix) + std::to_string(i + 1), kForcedClipTime, i != 0);
    }
    m_indexSelected = 0;
}

void GUITovoStation::SetIdTicket(const int index) {
    SaveTovoStation();
    if (StringTMSettings* const description = m_textDescription.Get()) description->SetIdString(T::kScrapeLabel);
    // While a ticket is picked, clicks on the others change nothing on the screen.
    if (m_indexSelected != -1) return;
    if (index < 0 || index >= kTicketCount) {
        engine::Log::Warning(engine::FormatText(T::kBadTicketLog, {std::to_string(index)}));
        return;
    }
    // With index 1, the second ticket gets the prize and plays "Ticket2", since clip names count
    // from 1. The first and third play TicketClose and are destroyed at its end.
    for (int i = 0; i < kTicketCount; ++i) {
        if (i == index) {
            ShowPrize(index);
            PlayTicket(i, std::string(T::kTicketClipPrefix) + std::to_string(index + 1), 0.0f, false);
        } else {
            PlayTicket(i, std::string(T::kTicketClose), 0.0f, true);
        }
    }
    // From the next Update on, the brush at this index is the one that counts.
    m_indexSelected = index;
    PlayScreen(T::kTicketSelected);
}

// The prize belongs to the station, so it is the same for every ticket; the index only selects the
// image that shows it. If the prize has no display object, no rig is built and the image is left
// alone.
void GUITovoStation::ShowPrize(const int index) {
    TovoStation* const station = m_tovoStation.Get();
    TovoPrize* const prize = station ? station->prize() : nullptr;
    engine::GameObject* const display = prize ? prize->gObject() : nullptr;
    if (!display) return;
    InstantiateGift(*display, prize->rotate(), prize->positionLocal(), prize->rotationLocal(), prize->scaleLocal());
    const engine::GameObject* const rig = m_instanceCamera.Get();
    const auto slot = static_cast<std::size_t>(index);
    engine::ui::RawImage* const image = slot < m_imagePrizes.size() ? m_imagePrizes[slot].Get() : nullptr;
    if (rig && image) m_prizePicture = PrizeDisplay::RenderInto(*rig, *image);
}

void GUITovoStation::InstantiateGift(const engine::GameObject& obj, const bool rotate, const glm::vec3& localPosition,
                                     const glm::vec3& localRotation, const glm::vec3& localScale) {
    const engine::GameObject* const rig = m_cameraRender.Get();
    if (!rig) return;
    const PrizeDisplay::Rig made =
        PrizeDisplay::Instantiate(gameObject().world(), *rig, obj, rotate, localPosition, localRotation, localScale);
    m_instanceCamera = made.rig;
    // Stays null for a prize that does not rotate, so GiveGift then starts no spin.
    if (rotate) m_animationPivot = made.pivotAnimation;
}

// The limit is the length of the registered list, not kTicketCount: if only two animations are
// set, index 2 is logged and skipped.
engine::Animation* GUITovoStation::TicketAnimation(const int index) const {
    if (index < 0 || index >= static_cast<int>(m_animationTickets.size())) {
        engine::Log::Warning(engine::FormatText(T::kBadTicketLog, {std::to_string(index)}));
        return nullptr;
    }
    return m_animationTickets[static_cast<std::size_t>(index)].Get();
}

// Does nothing for a ticket without an animation. The end action is left empty unless the ticket
// is to be removed.
void GUITovoStation::PlayTicket(const int index, std::string clip, const float startTime, const bool destroyAtEnd) {
    engine::Animation* const ticket = TicketAnimation(index);
    if (!ticket) return;
    ::UI::Action onEnd;
    if (destroyAtEnd) {
        // The ticket may be gone before its clip ends, so the action holds a Ref and looks again
        // before destroying the object.
        onEnd = [folded = engine::Ref<engine::Animation>(ticket)] {
            if (engine::Animation* const live = folded.Get()) live->gameObject().world().Destroy(&live->gameObject());
        };
    }
    StartCoroutine(AnimationExtensions::PlayFromTime(ticket, std::move(clip), startTime, std::move(onEnd)));
}

void GUITovoStation::PlayScreen(const std::string_view clip) {
    engine::Animation* const animation = GetComponent<engine::Animation>();
    if (animation) StartCoroutine(AnimationExtensions::Play(animation, std::string(clip), false, nullptr));
}

void GUITovoStation::Update() {
    if (m_indexSelected == -1) return;
    const auto index = static_cast<std::size_t>(m_indexSelected);
    // This bounds check also covers CompleteTicket, which indexes m_brushTickets without one of
    // its own.
    const UIBrush* const brush = index < m_brushTickets.size() ? m_brushTickets[index].Get() : nullptr;
    if (!brush || brush->GetScrapingPercentage() <= m_pencentageScraping) return;
    CompleteTicket(m_indexSelected);
}

// Claims in the frame the threshold is passed and leaves the text for the end of the clip.
// Resetting m_indexSelected before returning keeps Update from claiming again in the meantime.
void GUITovoStation::CompleteTicket(const int index) {
    engine::Ref<UIBrush> brush = m_brushTickets[static_cast<std::size_t>(index)];
    if (engine::Animation* const ticket = TicketAnimation(index)) {
        const engine::Ref<GUITovoStation> self(this);
        // The brush is captured because m_indexSelected is already -1 when the clip ends and no
        // longer tells which surface to remove.
        StartCoroutine(AnimationExtensions::Play(ticket, std::string(T::kTicketComplete), false, [self, brush] {
            GUITovoStation* const screen = self.Get();
            if (!screen) return;
            if (UIBrush* const surface = brush.Get()) surface->gameObject().world().Destroy(&surface->gameObject());
            screen->RevealPrize();
        }));
    }
    // Disabled at once, although its object stays until the clip has finished.
    if (UIBrush* const surface = brush.Get()) surface->SetEnabled(false);
    GiveGift();
    m_indexSelected = -1;
    // Read by ButtonCloseOnClick: only a close after this point runs the callback.
    m_tovoStationComplete = true;
}

void GUITovoStation::RevealPrize() {
    TovoStation* const station = m_tovoStation.Get();
    const TovoPrize* const prize = station ? station->prize() : nullptr;
    StringTMSettings* const description = m_textDescription.Get();
    if (prize && description) description->SetIdString(prize->description(), {CounterText::Whole(prize->quantity())});
    PlayScreen(T::kShowGiftTovoStation);
}

void GUITovoStation::GiveGift() {
    if (TovoStation* const station = m_tovoStation.Get()) station->Claim();
    PlayAnimationRotationGift();
}

void GUITovoStation::PlayAnimationRotationGift() {
    if (engine::Animation* const pivot = m_animationPivot.Get()) pivot->Play(T::kRotatePivot);
}

void GUITovoStation::OnCancel() { ButtonCloseOnClick(); }

void GUITovoStation::ButtonCloseOnClick() {
    // Presses while the screen has no input are dropped before the click sound.
    if (!inputActive()) return;
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayButtonGeneric();
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // The flag and the callback are captured by value, not through the screen, so the action does
    // not depend on the screen still existing when it runs.
    manager->BackUI([complete = m_tovoStationComplete, callback = m_callback] {
        if (complete && callback) callback();
    });
}

void GUITovoStation::OnDestroy() {
    engine::World& world = gameObject().world();
    if (TovoStation* const station = m_tovoStation.Get()) {
        // The data has to be saved before the station's object is destroyed.
        station->SaveData();
        world.Destroy(&station->gameObject());
    }
    if (engine::GameObject* const rig = m_instanceCamera.Get()) {
        // Off at once: its camera must not draw once the screen is gone.
        rig->SetActive(false);
        world.Destroy(rig);
    }
    // Released after the rig is off, as its camera draws into this texture.
    m_prizePicture.reset();
}

}  // namespace ZK::UI
