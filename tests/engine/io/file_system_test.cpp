/*
 * Runs the file functions on real files in a TempFolder, while LogCapture checks that failures are
 * logged with the path. Failures come back as false or nullopt, and an atomic write must leave no
 * .tmp file beside its target whether it succeeds or fails. ReadRaw and WriteRaw use plain
 * streams, so those tests do not depend on the functions they check.
 */
#include "engine/io/file_system.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = engine::FileSystem;

// Binary mode keeps line endings unchanged on Windows. A file that cannot be opened gives an empty
// string, just like an empty file.
std::string ReadRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed before the function returns.
// Existing content is replaced.
void WriteRaw(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(FileSystem, TextAndBytesRoundTripExactly) {
    const test::TempFolder folder;
    // The length is needed because the text holds a zero byte: built from the literal alone, the
    // string would end after "line\n".
    const std::string text("line\n\0binary\xff", 13);
    ASSERT_TRUE(fs::WriteAllTextAtomic(folder.File("a.txt"), text));
    EXPECT_EQ(fs::ReadAllText(folder.File("a.txt")), text);

    const std::vector<std::uint8_t> bytes{0, 1, 2, 0xfe, 0xff};
    ASSERT_TRUE(fs::WriteAllBytesAtomic(folder.File("b.bin"), bytes));
    EXPECT_EQ(fs::ReadAllBytes(folder.File("b.bin")), bytes);

    ASSERT_TRUE(fs::WriteAllTextAtomic(folder.File("empty"), ""));
    EXPECT_EQ(fs::ReadAllText(folder.File("empty")), "");
}

TEST(FileSystem, AtomicWriteReplacesTheTargetAndLeavesNoTemporaryFile) {
    const test::TempFolder folder;
    const auto target = folder.File("data.dat");
    WriteRaw(target, "old content that is longer than the new one");
    // A leftover temporary file must neither block the write nor end up in the result.
    WriteRaw(folder.File("data.dat.tmp"), "half a file left by a crash");

    ASSERT_TRUE(fs::WriteAllTextAtomic(target, "new"));

    EXPECT_EQ(ReadRaw(target), "new");
    EXPECT_FALSE(std::filesystem::exists(folder.File("data.dat.tmp")));
}

TEST(FileSystem, WriteCreatesMissingParentFolders) {
    const test::TempFolder folder;
    const auto target = folder.path() / "a" / "b" / "c.txt";
    ASSERT_TRUE(fs::WriteAllTextAtomic(target, "x"));
    EXPECT_EQ(ReadRaw(target), "x");
}

TEST(FileSystem, FailedWriteKeepsTheOldTargetLogsThePathAndCleansUp) {
    const test::TempFolder folder;
    const auto target = folder.File("taken");
    // A folder that holds the target's name cannot be replaced by a file, which forces a failure
    // without changing permissions.
    std::filesystem::create_directory(target);
    const test::LogCapture log;

    EXPECT_FALSE(fs::WriteAllTextAtomic(target, "x"));

    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_FALSE(std::filesystem::exists(folder.File("taken.tmp")));
    EXPECT_TRUE(log.Contains(target.string()));
}

TEST(FileSystem, ReadingWhatIsNotAReadableFileIsNulloptAndLogged) {
    const test::TempFolder folder;
    const test::LogCapture log;
    EXPECT_EQ(fs::ReadAllText(folder.File("missing")), std::nullopt);
    EXPECT_TRUE(log.Contains(folder.File("missing").string()));
    EXPECT_EQ(fs::ReadAllBytes(folder.path()), std::nullopt);
}

TEST(FileSystem, DeleteRemovesAFileAndAcceptsAMissingOne) {
    const test::TempFolder folder;
    const auto target = folder.File("x");
    WriteRaw(target, "x");
    EXPECT_TRUE(fs::Exists(target));
    EXPECT_TRUE(fs::Delete(target));
    EXPECT_FALSE(fs::Exists(target));
    // Deleting again still succeeds: true means that the file is gone, not that this call removed
    // it.
    EXPECT_TRUE(fs::Delete(target));
}

TEST(FileSystem, CreateDirectoriesFailsWhenAFileIsInTheWay) {
    const test::TempFolder folder;
    WriteRaw(folder.File("file"), "x");
    const test::LogCapture log;
    EXPECT_TRUE(fs::CreateDirectories(folder.path() / "new" / "deep"));
    // Folders that already exist count as success. std::filesystem::create_directories returns
    // false when it creates nothing, so its result alone would not do.
    EXPECT_TRUE(fs::CreateDirectories(folder.path() / "new" / "deep"));
    EXPECT_FALSE(fs::CreateDirectories(folder.File("file") / "sub"));
    EXPECT_TRUE(log.Contains(folder.File("file").string()));
}

}  // namespace
