/*
 * Turns attachment messages into text lines so that a test can compare their order across several
 * objects. Messages arrive by their registered names, each handler passes its own label to Note,
 * and Note appends to a list that the components share.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "character/armature/character_armature.h"
#include "character/attachment/character_attachment.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace test {

// Notes the attachment messages its object hears in a shared journal:
// "<object> <message>" and, for messages about another attachment, " <its object>".
class MessageJournal : public engine::Component {
    ENGINE_COMPONENT_NAMED(MessageJournal, "test.MessageJournal")
public:
    static void Describe(engine::TypeBuilder<MessageJournal>& type) {
        // The handlers are found by these strings, so they must match the sent names exactly,
        // including the spelling "Dettached".
        type.Method("OnCharacterAttachmentWillReplace", &MessageJournal::WillReplace)
            .Method("OnCharacterAttachmentAttached", &MessageJournal::Attached)
            .Method("OnCharacterAttachmentDettached", &MessageJournal::Dettached)
            .Method("OtherCharacterAttachmentAttached", &MessageJournal::OtherAttached)
            .Method("OtherCharacterAttachmentDettached", &MessageJournal::OtherDettached);
    }

    void WillReplace(ZK::Attachment::AttachmentReplacement replacement) { Note("WillReplace", replacement.replaced); }
    void Attached(ZK::CharacterArmature* /*armature*/) { Note("Attached", nullptr); }
    void Dettached(ZK::CharacterArmature* /*armature*/) { Note("Dettached", nullptr); }
    void OtherAttached(ZK::Attachment::CharacterAttachment* other) { Note("OtherAttached", other); }
    void OtherDettached(ZK::Attachment::CharacterAttachment* other) { Note("OtherDettached", other); }

    // Not owned. It must be set before the first message arrives and must outlive the component.
    std::vector<std::string>* journal = nullptr;

private:
    // With an object "Cap" hearing about "Hat" the line is "Cap OtherAttached Hat"; with null it
    // ends after the message.
    void Note(std::string_view message, const ZK::Attachment::CharacterAttachment* about) const {
        std::string line = gameObject().name() + " " + std::string(message);
        if (about) line += " " + about->gameObject().name();
        journal->push_back(line);
    }
};

}  // namespace test
