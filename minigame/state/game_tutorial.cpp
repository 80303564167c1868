// The guided run: its set-up, the phase steps with their camera tours and messages, the input
// gate, the ways out after a crash and the completion.
#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/character/prefab_list.h"
#include "minigame/input/dpad_controller.h"
#include "minigame/minigame_texts.h"
#include "minigame/scene/game_manager.h"
#include "minigame/scene/prefs_manager.h"
#include "minigame/state/game.h"
#include "minigame/ui/hud_controller.h"
#include "minigame/ui/tutorial_animation_controller.h"
#include "services/analytics/analytics_event_sender.h"

namespace Zorvik::MiniGame {

namespace {
namespace T = MiniGameTexts;

constexpr PositionVector kFirstFood{4, 3};
constexpr PositionVector kSecondFood{3, 8};
constexpr PositionVector kThirdFood{7, 7};
// Both cells are marked in the matrix by SetUpTutorial without a free-cell search, so they must
// not coincide with the food or start cells.
constexpr std::array<PositionVector, 2> kTutorialObstacles{{{12, 3}, {4, 10}}};
// From here a left turn leads along row 3 through (6, 3) and (5, 3) to the first food's cell at
// (4, 3).
constexpr PositionVector kTurnLeftCell{7, 3};
constexpr int kBelowFoodColumn = 4;
constexpr int kBelowFoodLastRow = 3;
constexpr float kTutorialObstacleMinHeight = 15.0f;
constexpr float kTutorialObstacleMaxHeight = 20.0f;
constexpr int kTutorialYawEnd = 359;
constexpr std::size_t kCopySuffixLength = 7;
constexpr float kTutorialArrowHeight = 1.5f;
constexpr float kTourSize = 3.0f;
constexpr float kTourTime = 1.0f;
constexpr float kFocusSize = 3.0f;
constexpr float kWideFocusSize = 3.75f;
constexpr float kFocusTime = 0.5f;
constexpr float kPadMessageOffset = -1.75f;
// The node count serves as the progress marker within phase 10: 5 nodes mean the second food has
// been eaten, 6 the third. Changing the snake's starting length or growth would break both
// TutorialFoodCell and TutorialFoodEaten.
constexpr int kNodesAtSecondFood = 5;
constexpr int kNodesAtThirdFood = 6;
constexpr int kLastTutorialPhase = 13;
// Lies outside the ranges TrySwipeTutorial accepts, so swipes are refused while the closing
// message and camera move run.
constexpr int kFinishedPhase = 99;

CameraAnimator* TutorialCamera() {
    const GameManager* const manager = GameManager::Instance();
    return manager ? manager->cameraAnimator() : nullptr;
}

// Without a PrefsManager the default control decides.
bool DpadLayout() {
    const PrefsManager* const prefs = PrefsManager::Instance();
    return (prefs ? prefs->GetControl() : PrefsManager::kDefaultControl) == Game::kDpadControl;
}

// The d-pad switches, changed only while the d-pad layout is selected.
void DpadOnly(const bool left, const bool right, const bool up, const bool down) {
    if (DpadLayout()) DPADController::SetEnabled(left, right, up, down);
}

// The ways out after a crash, first match wins: (left, right, up, down) -> phase.
struct WayOutRow {
    bool left, right, up, down;
    int phase;
};
// Two-way rows stand before one-way rows because a one-way row also matches when more directions
// are free. With left and down free, the first three rows fail and phase 18 is chosen; if the
// left-only row came first, it would win and down would be refused.
constexpr std::array<WayOutRow, 10> kWayOutRows{{{true, true, false, false, 15},
                                                 {false, false, true, true, 16},
                                                 {true, false, true, false, 17},
                                                 {true, false, false, true, 18},
                                                 {false, true, true, false, 19},
                                                 {false, true, false, true, 20},
                                                 {true, false, false, false, 11},
                                                 {false, true, false, false, 12},
                                                 {false, false, true, false, 13},
                                                 {false, false, false, true, 14}}};

// The directions a way-out phase accepts: (left, right, up, down).
WayOutRow AcceptedIn(const int phase) {
    for (const WayOutRow& row : kWayOutRows) {
        if (row.phase == phase) return row;
    }
    // A phase without a row accepts nothing. TrySwipeTutorial asks only for 11 to 20, and each of
    // those has a row.
    return {false, false, false, false, phase};
}

bool Allows(const WayOutRow& row, const Direction direction) {
    switch (direction) {
        case Direction::Left: return row.left;
        case Direction::Right: return row.right;
        case Direction::Up: return row.up;
        case Direction::Down: return row.down;
        // Back, the relative turns and None are never a way out.
        default: return false;
    }
}

// Each flag true only in its own row: a row matches when every flag it needs is free.
bool Matches(const WayOutRow& row, const bool left, const bool right, const bool up, const bool down) {
    // Needed flags must be free, but extra free ones don't prevent a match; that is why the order
    // of the rows matters.
    return (!row.left || left) && (!row.right || right) && (!row.up || up) && (!row.down || down);
}
}  // namespace

void Game::SetTutorialAnimator(TutorialAnimationController* const animator) { m_tutorialAnimator = animator; }

void Game::SetUpTutorial() {
    for (const PositionVector& cell : kTutorialObstacles) PlaceTutorialObstacle(cell);
    // Scales the field in place, so a second call would shrink it again.
    m_objectChargesPerCollection *= kTutorialChargeShare;
    // Pausing stays off during the guided run; CompleteTutorial turns it on again.
    if (HUDController* const hud = gameObject().world().FindObjectOfType<HUDController>()) hud->SetPauseEnabled(false);
    if (!DpadLayout()) return;
    if (DPADController* const pad = gameObject().world().FindObjectOfType<DPADController>()) pad->HideButtonGraphics();
}

void Game::PlaceTutorialObstacle(const PositionVector& cell) {
    PrefabList* const prefabs = PrefabList::instance();
    const float height = engine::Random::Range(kTutorialObstacleMinHeight, kTutorialObstacleMaxHeight);
    const engine::Quaternion yaw = engine::Quat::Euler(0.0f, static_cast<float>(engine::Random::Range(0, kTutorialYawEnd)), 0.0f);
    const engine::Vector3 at{static_cast<float>(cell.x), height, static_cast<float>(cell.y)};
    engine::GameObject* const obstacle = prefabs ? Place(prefabs->GetRandomObstacle(), at, yaw) : nullptr;
    if (obstacle) {
        const std::string& name = obstacle->name();
        // Cuts the last seven characters without looking at them, so it relies on the copy suffix
        // being there: "Rock(Clone)" has 11 characters and keeps 4. A name of seven characters or
        // fewer becomes empty.
        obstacle->SetName(name.substr(0, name.size() > kCopySuffixLength ? name.size() - kCopySuffixLength : 0));
    }
    SetCell(cell, GameObjectCode::Obstacle, obstacle);
}

// Tells SpawnFood where to start its search. An empty result, outside the tutorial or in a phase
// other than 0 and 10, leaves the choice to SpawnFood's own rules.
std::optional<PositionVector> Game::TutorialFoodCell() const {
    if (!m_tutorialMode) return std::nullopt;
    if (m_tutorialPhase == 0) return kFirstFood;
    if (m_tutorialPhase != 10) return std::nullopt;
    // With 5 nodes the second food is already eaten, so the third is next; with another count, or
    // no snake, the second is used.
    return m_theSnake && m_theSnake->NodeCount() == kNodesAtSecondFood ? kThirdFood : kSecondFood;
}

engine::GameObject* Game::PlaceArrowAbove(const engine::Vector3& at) const {
    const PrefabList* const prefabs = PrefabList::instance();
    return prefabs ? Place(prefabs->GetEffect(kArrow), at + engine::Vector3(0.0f, kTutorialArrowHeight, 0.0f), engine::Quat::identity)
                   : nullptr;
}

void Game::ShowTutorialAnimator(const bool left, const bool right, const bool up, const bool down) const {
    if (TutorialAnimationController* const animator = m_tutorialAnimator.Get()) animator->Show(left, right, up, down);
}

void Game::HideTutorialAnimator() const {
    if (TutorialAnimationController* const animator = m_tutorialAnimator.Get()) animator->Hide();
}

void Game::ShowTutorialMessage(const std::string_view key, std::function<void()> continuation) const {
    if (GameManager* const manager = GameManager::Instance()) manager->ShowMessage(std::string(key), std::move(continuation));
}

// Hands the continuation to the camera or, if there is no camera or head to show, runs it at once.
// The tutorial steps are chained through these continuations, so dropping one would stop the
// sequence.
void Game::FocusHead(const float size, const float time, std::function<void()> continuation) const {
    CameraAnimator* const camera = TutorialCamera();
    const SnakeNode* const head = m_theSnake && m_theSnake->NodeCount() > 0 ? m_theSnake->GetNode(0) : nullptr;
    const engine::GameObject* const object = head ? head->gameObject() : nullptr;
    if (camera && object) {
        camera->FocusTarget(*object, size, time, std::move(continuation));
    } else if (continuation) {
        continuation();
    }
}

void Game::BackToGameView(std::function<void()> continuation) const {
    if (CameraAnimator* const camera = TutorialCamera()) {
        camera->SetGameCamera(kTourTime, std::move(continuation));
    } else if (continuation) {
        // Same fallback as in FocusHead: a missing camera skips the move but not the next step.
        continuation();
    }
}

void Game::SetTimeScaleZero(const double time, std::function<void()> callback) {
    // The routine's handle is kept with the other timed ones, as its callback works on this game.
    m_timedRoutines.push_back(StartCoroutine(TimeScaleZeroAfter(time, std::move(callback))));
}

void Game::SetTimeScaleZero() { engine::Time::SetTimeScale(0.0f); }

engine::Routine Game::TimeScaleZeroAfter(const double time, std::function<void()> callback) {
    co_await engine::WaitForSeconds(time);
    engine::Time::SetTimeScale(0.0f);
    // Runs after the freeze, so what it shows appears over a halted game.
    if (callback) callback();
}

// Phases 1 to 5 call each other through continuations; after that CheckTutorialPosition brings in
// 6 and 8, TutorialBlocked 7 and 11, and TutorialFoodEaten 10, 12 and 13. The argument is the step
// to play, while m_tutorialPhase says which input is accepted, and the two can differ: 1 to 4
// leave the field alone, 11 leaves it to WayOut, 12 sets 10 and 13 sets 99.
void Game::AdvanceTutorial(const int phase) {
    switch (phase) {
        case 1:
            // m_tutorialPhase isn't set during the opening tour, so from its value 0 swipes are
            // refused and TutorialFoodCell still names the first food.
            FocusHead(kTourSize, kTourTime, [this] {
                const SnakeNode* const head = m_theSnake ? m_theSnake->GetNode(0) : nullptr;
                if (head) m_tutorialArrow = PlaceArrowAbove(head->horizontalPosition());
                ShowTutorialMessage(T::kMessageLeader, [this] {
                    // The handle is tested because no arrow exists if the head or the effect was
                    // missing.
                    if (m_tutorialArrow) gameObject().world().Destroy(m_tutorialArrow.Get());
                    AdvanceTutorial(2);
                });
            });
            return;
        case 2:
            BackToGameView([this] { AdvanceTutorial(3); });
            return;
        case 3: {
            // Kept in a variable since it runs either as the camera's continuation or directly. It
            // reads m_foodPosition when called, so the first food must be on the board by then.
            const auto goal = [this] {
                m_tutorialArrow = PlaceArrowAbove(m_foodPosition);
                if (GameManager* const manager = GameManager::Instance()) {
                    manager->ShowMessage(std::string(T::kMessageGoal), [this] {
                        if (m_tutorialArrow) gameObject().world().Destroy(m_tutorialArrow.Get());
                        AdvanceTutorial(4);
                    }, 0.0f, true, std::to_string(m_coinsNumberByFood));
                }
            };
            if (CameraAnimator* const camera = TutorialCamera()) {
                camera->FocusTarget(m_foodPosition, kTourSize, kTourTime, goal);
            } else {
                goal();
            }
            return;
        }
        case 4:
            BackToGameView([this] { AdvanceTutorial(5); });
            return;
        case 5:
            if (DpadLayout()) {
                ShowTutorialAnimator(false, false, false, true);
                DpadOnly(false, false, false, true);
                if (DPADController* const pad = gameObject().world().FindObjectOfType<DPADController>()) pad->ResetButtonGraphic();
                // With the d-pad the phase opens together with the message, which has no
                // continuation and stays up until TrySwipeTutorial hides it on the down input. The
                // other layout opens the phase only when the message continues.
                m_tutorialPhase = 5;
                if (GameManager* const manager = GameManager::Instance()) {
                    manager->ShowMessage(std::string(T::kMessageMovementPad), nullptr, kPadMessageOffset, false);
                }
                return;
            }
            ShowTutorialMessage(T::kMessageMovement, [this] {
                m_tutorialPhase = 5;
                ShowTutorialAnimator(false, false, false, true);
            });
            return;
        case 6:
            // Time keeps running here: the player has to turn left before the snake is blocked, or
            // TutorialBlocked moves on to 7.
            DpadOnly(true, false, false, false);
            m_tutorialPhase = 6;
            return;
        case 7:
            // The wait of HalfStep() comes before the freeze, and the camera, message and hint
            // follow in turn. Time stays stopped until the left swipe, which TrySwipeTutorial
            // answers by setting the scale back to 1.
            SetTimeScaleZero(HalfStep(), [this] {
                FocusHead(kFocusSize, kFocusTime, [this] {
                    ShowTutorialMessage(T::kMessageFalling, [this] {
                        BackToGameView([this] {
                            DpadOnly(true, false, false, false);
                            m_tutorialPhase = 7;
                            ShowTutorialAnimator(true, false, false, false);
                        });
                    });
                });
            });
            return;
        case 8:
            ShowTutorialAnimator(false, false, true, false);
            SetTimeScaleZero(HalfStep(), [this] {
                // Phase and pad change only with the freeze; until then the previous phase still
                // decides which swipe counts.
                m_tutorialPhase = 8;
                DpadOnly(false, false, true, false);
            });
            return;
        case 10:
            // Set at once and not after the tour, because TutorialFoodCell names the second food's
            // cell only in phase 10.
            m_tutorialPhase = 10;
            SetTimeScaleZero(HalfStep(), [this] {
                FocusHead(kWideFocusSize, kFocusTime, [this] {
                    ShowTutorialMessage(T::kMessageGrabSecond, [this] {
                        BackToGameView([this] {
                            DpadOnly(true, true, true, true);
                            m_charArrowGuide = PlaceArrowAbove(m_foodPosition);
                            engine::Time::SetTimeScale(1.0f);
                        });
                    });
                });
            });
            return;
        case 11:
            SetTimeScaleZero(HalfStep(), [this] { ShowCrashMessage(); });
            return;
        case 12:
        case kLastTutorialPhase: {
            // Steps 12 and 13 share one sequence. After 12 the phase is 10 again, so normal
            // steering and the node count carry on; after 13 the guided run is completed.
            const bool last = phase == kLastTutorialPhase;
            m_tutorialPhase = last ? kFinishedPhase : 10;
            // The cast picks the overload without arguments. Unlike in the other steps, the camera
            // starts moving now and the freeze follows during its move.
            Invoke(static_cast<void (Game::*)()>(&Game::SetTimeScaleZero), HalfStep());
            FocusHead(kWideFocusSize, kFocusTime, [this, last] {
                ShowTutorialMessage(last ? T::kMessageFinished : T::kMessageGrabThird, [this, last] {
                    BackToGameView([this, last] {
                        if (last) {
                            CompleteTutorial();
                        } else {
                            engine::Time::SetTimeScale(1.0f);
                        }
                    });
                });
            });
            return;
        }
        default:
            return;
    }
}

void Game::ShowCrashMessage() {
    const std::string_view message = m_deathCause == 3   ? T::kMessageCrashingSelf
                                     : m_deathCause == 1 ? T::kMessageCrashing
                                                         : T::kMessageFalling;
    // The message is chosen before the camera moves, so a later change of m_deathCause doesn't
    // alter it.
    FocusHead(kFocusSize, kFocusTime, [this, message] {
        ShowTutorialMessage(message, [this] { BackToGameView([this] { WayOut(); }); });
    });
}

// A direction counts as free if the neighbouring cell can be entered and it doesn't reverse the
// last move. If the snake last went Up, up and left are blocked, and right and down can be
// entered, down is ruled out as a reversal, so only right remains and phase 12 is set. Needs an
// existing snake.
void Game::WayOut() {
    const PositionVector head = m_theSnake->position();
    const bool up = CanMove(head.x, head.y + 1) && m_previousDirection != Direction::Down;
    const bool down = CanMove(head.x, head.y - 1) && m_previousDirection != Direction::Up;
    const bool left = CanMove(head.x - 1, head.y) && m_previousDirection != Direction::Right;
    const bool right = CanMove(head.x + 1, head.y) && m_previousDirection != Direction::Left;
    for (const WayOutRow& row : kWayOutRows) {
        if (!Matches(row, left, right, up, down)) continue;
        m_tutorialPhase = row.phase;
        DpadOnly(left, right, up, down);
        ShowTutorialAnimator(left, right, up, down);
        return;
    }
    // Reached only with all four directions closed, since one free direction is enough to match a
    // one-way row. The run then ends like a lost one, with m_suiciding set before the state
    // change.
    Suicide();
    RemoveArrow();
    m_suiciding = true;
    ChangeState(GameState::PreGameOver);
    if (DpadLayout()) DPADController::SetInputEnabled(true);
}

void Game::CompleteTutorial() {
    if (HUDController* const hud = gameObject().world().FindObjectOfType<HUDController>()) hud->SetPauseEnabled(true);
    // Besides ending the guided steps, this lets ConsumableRoutine and TicketRoutine spawn again,
    // as both skip their rounds while the flag is set, and makes TutorialFoodCell return nothing.
    m_tutorialMode = false;
    m_charArrowGuide = PlaceArrowAbove(m_foodPosition);
    // The hint display is destroyed with its whole object; the Show and Hide helpers test the
    // handle first.
    if (m_tutorialAnimator) gameObject().world().Destroy(&m_tutorialAnimator->gameObject());
    engine::Time::SetTimeScale(1.0f);
    if (AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance()) {
        analytics->LogEvent(T::kEventTutorialComplete);
        analytics->LogEvent(T::kEventInitialized);
    }
    PrefsManager::SetTutorialCompleted();
}

// Gate in front of TrySwipeNormal: a swipe the current phase doesn't ask for returns false and
// changes nothing, so a frozen game stays frozen until the right one comes.
bool Game::TrySwipeTutorial(const Direction direction) {
    const int phase = m_tutorialPhase;
    if (phase == 10) return TrySwipeNormal(direction);
    if (phase >= 5 && phase <= 8) {
        // Indexed by phase - 5: phase 5 asks for Down, 6 and 7 for Left, 8 for Up. The range test
        // above keeps the index within 0 to 3.
        static constexpr std::array<Direction, 4> kAsked{Direction::Down, Direction::Left, Direction::Left, Direction::Up};
        if (direction != kAsked[static_cast<std::size_t>(phase - 5)]) return false;
        if (phase == 5) {
            HideTutorialAnimator();
            if (DpadLayout()) {
                if (GameManager* const manager = GameManager::Instance()) manager->HideMessage();
            }
        } else if (phase != 6) {
            engine::Time::SetTimeScale(1.0f);
            HideTutorialAnimator();
        }
        return TrySwipeNormal(direction);
    }
    // Phases 11 to 20 are the ways out set by WayOut; others that get this far, such as 0 or 99,
    // refuse the swipe.
    if (phase < 11 || phase > 20 || !Allows(AcceptedIn(phase), direction)) return false;
    // Back to free steering before the swipe is passed on, so a further crash is seen by
    // TutorialBlocked as a new one and leads to 11 again.
    m_tutorialPhase = 10;
    engine::Time::SetTimeScale(1.0f);
    m_currentTime = m_moveRate;
    HideTutorialAnimator();
    if (DpadLayout()) DPADController::SetInputEnabled(true);
    return TrySwipeNormal(direction);
}

void Game::CheckTutorialPosition() {
    const PositionVector head = m_theSnake->position();
    if (m_tutorialPhase == 5 && head == kTurnLeftCell) {
        AdvanceTutorial(6);
        return;
    }
    // The player may have turned left on row 3, 2 or 1, or after being blocked in phase 7, so
    // column 4 counts on each of these rows. From (4, 1), for example, step 8 asks for Up.
    if ((m_tutorialPhase == 6 || m_tutorialPhase == 7) && head.x == kBelowFoodColumn && head.y >= 1 &&
        head.y <= kBelowFoodLastRow) {
        AdvanceTutorial(8);
    }
}

// Only phases 6 and 10 react. During a way-out phase a repeated block is ignored, so the crash
// message isn't started twice.
void Game::TutorialBlocked() {
    if (m_tutorialPhase == 6) {
        AdvanceTutorial(7);
    } else if (m_tutorialPhase == 10) {
        AdvanceTutorial(11);
    }
}

void Game::TutorialFoodEaten() {
    if (m_tutorialPhase <= 9) {
        AdvanceTutorial(10);
        return;
    }
    // Read once before the steps run, so at most one of the two can follow. Other counts in phase
    // 10 or later trigger nothing.
    const int nodes = m_theSnake->NodeCount();
    if (nodes == kNodesAtSecondFood) AdvanceTutorial(12);
    if (nodes == kNodesAtThirdFood) AdvanceTutorial(13);
}

}  // namespace Zorvik::MiniGame
