#pragma once

#include <string>

// The saved map cursor: "" before the first opening, the current level's id, or
// "levelsCompletes;<index>" once every button is completed. Written through at once, so an
// app stop never loses a step of the map.
namespace LevelsCursor {

std::string Get();
void Set(const std::string& value);
// "levelsCompletes;" + index.
void SetAllCompleted(int siblingIndex);
bool IsAllCompleted(const std::string& value);

}  // namespace LevelsCursor
