// The data folder kept in a recording: its bytes come back exactly, and a recording cannot
// write outside the folder it is restored into.
#include "app/DataSnapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using app::DataSnapshot;

// Captures a small folder into memory, restores it elsewhere and compares the bytes, then tries a
// size limit that the folder exceeds and paths that a restore must refuse. Files are read back in
// binary, so the comparison sees the stored bytes unchanged.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DataSnapshotTest, AFolderComesBackExactlyAndPathsCannotLeaveIt) {
    const fs::path root = fs::temp_directory_path() / ("domino-snap-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "from" / "logs");
    // The explicit length of 6 keeps the leading zero byte; read as a C string the literal would
    // be empty.
    std::ofstream(root / "from" / "prefs.db", std::ios::binary) << std::string("\0\x01save", 6);
    std::ofstream(root / "from" / "logs" / "a.jsonl") << "line\n";

    std::string warning;
    const DataSnapshot snap = DataSnapshot::Capture((root / "from").string(), 1 << 20, warning);
    EXPECT_EQ(warning, "");
    ASSERT_EQ(snap.files.size(), 2u);
    std::string error;
    ASSERT_TRUE(snap.Restore((root / "to").string(), error)) << error;
    EXPECT_EQ(ReadFile(root / "to" / "prefs.db"), std::string("\0\x01save", 6));
    EXPECT_EQ(ReadFile(root / "to" / "logs" / "a.jsonl"), "line\n");

    // The two files hold 6 + 5 = 11 bytes, over the limit of 8, and the capture then keeps no file
    // rather than the ones that fit.
    const DataSnapshot tooBig = DataSnapshot::Capture((root / "from").string(), 8, warning);
    EXPECT_TRUE(tooBig.files.empty());
    EXPECT_NE(warning.find("is not kept in the recording"), std::string::npos);

    for (const char* path : {"../escape", "/etc/passwd", "a/../../b", "a//b", "./a", "a/", ""}) {
        EXPECT_FALSE(DataSnapshot::IsSafeRelativePath(path)) << path;
        DataSnapshot evil;
        // A valid entry sits beside the bad one, so a restore that checked each path just before
        // writing it could leave fine.txt behind.
        evil.files["fine.txt"] = "x";
        evil.files[path] = "x";
        EXPECT_FALSE(evil.Restore((root / "evil").string(), error)) << path;
        EXPECT_FALSE(fs::exists(root / "evil" / "fine.txt"))
            << "nothing is written from a bad snapshot";
    }
    fs::remove_all(root);
}

}  // namespace
