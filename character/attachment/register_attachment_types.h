#pragma once

// Registers the component types of character/attachment/ with the engine's type registry.
void RegisterCharacterAttachmentTypes();
