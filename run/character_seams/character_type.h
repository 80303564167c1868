#pragma once

// Which character a runner is; the values are the character data's ids.
enum class CharacterType : int {};
