/*
 * Holds fixed texts as compile-time views, defined inline so that the header can be included in
 * many source files without duplicate definitions. Some are complete messages, some are templates
 * with numbered slots such as {0}, and others are fragments whose trailing space or line break
 * separates them from what follows.
 */
#pragma once

#include <string_view>

// The helpers' and pools' own texts: object names, log lines and debug summary pieces.
namespace UtilTexts {

// Scene singletons.
inline constexpr std::string_view kSingletonObjectPrefix = "(singleton) ";
inline constexpr std::string_view kSingletonDestroyed =
    "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - returning null.";
inline constexpr std::string_view kSingletonMoreThanOne =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene might fix it.";
// Takes two values, in the order {0} then {1}; swapping them would still give a readable but wrong
// sentence.
inline constexpr std::string_view kSingletonCreated =
    "[Singleton] An instance of {0} is needed in the scene, so '{1}' was created with DontDestroyOnLoad.";
inline constexpr std::string_view kSingletonUsingExisting = "[Singleton] Using instance already created: {0}";
inline constexpr std::string_view kSingletonSettingPersistent = "[Singleton] Setting DontDestroyOnLoad";

// Sprites and dictionaries.
inline constexpr std::string_view kTextureToSpriteIsNull = "Texture to Sprite is Null";
// Slot {0} is the number of keys and {1} the number of values.
inline constexpr std::string_view kDictionaryCountMismatch =
    "there are {0} keys and {1} values after deserialization. Make sure that both key and value types are serializable.";
inline constexpr std::string_view kDictionaryRepeatedKey =
    "key {0} repeats an earlier key after deserialization; the first value is kept.";

// Pools.
inline constexpr std::string_view kPoolHolderSuffix = " Pool";
inline constexpr std::string_view kNoPoolObject = "New Pool object does not contain PoolObject component!";
inline constexpr std::string_view kGotElement = "Got Element: ";
// Ends with the same words as `kGotElement`, so it already covers both events and needs only the
// element after it.
inline constexpr std::string_view kCreatedNewPool = "Created new Pool!\nGot Element: ";
inline constexpr std::string_view kTotalPools = "Total Pools: ";
inline constexpr std::string_view kTotalObjects = "Total Objects: ";
inline constexpr std::string_view kGlobalPoolCreated = "GlobalPool created\n";

// Small behaviours.
inline constexpr std::string_view kFallowTargetSetTarget = "FallowTarget.SetTarget";

}  // namespace UtilTexts
