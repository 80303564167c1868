/*
 * Sends a bonus section's two argument-free messages; an override must call these bases to keep
 * them.
 */
#include "track/bonus/a_bonus_rules.h"

#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

void ABonusRules::OnPrepareEnter() { Messenger::Broadcast<>(TovoEvent::BonusEvents::PrepareEnter); }

void ABonusRules::OnPrepareExit() { Messenger::Broadcast<>(TovoEvent::BonusEvents::PrepareExit); }
