#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace test {

// The text of a file of the game's data folder ("data", or GAME_DATA_DIR); a missing or empty
// file fails the test.
inline std::string GameDataFile(const std::string& path) {
    const char* const folder = std::getenv("GAME_DATA_DIR");
    std::ifstream file(std::string(folder ? folder : "data") + "/" + path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << path;
    return text.str();
}

}  // namespace test
