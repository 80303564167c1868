#include "run/boards/super_board.h"

void SuperBoard::Describe(engine::TypeBuilder<SuperBoard>& type) {
    type.Base<Board>()
        .Field("m_CrouchAudioSource", &SuperBoard::m_CrouchAudioSource)
        .Field("m_JumpAudioSource", &SuperBoard::m_JumpAudioSource)
        .Method("OnCrouch", &SuperBoard::OnCrouch)
        .Method("OnJump", &SuperBoard::OnJump);
}

void SuperBoard::OnCrouch() {
    if (m_CrouchAudioSource) m_CrouchAudioSource->Play();
}

void SuperBoard::OnJump() {
    if (m_JumpAudioSource) m_JumpAudioSource->Play();
}
