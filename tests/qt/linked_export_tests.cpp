// An export file that is a symbolic link, or a chain of them, is written
// through: the file the last link names gets the new bytes, beside itself,
// and every link stays a link.

#include "file_bytes.h"
#include "qt/platform_services.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vrex::qt {
namespace {

using vrex::support::readFile;

// Each test gets a fresh temporary root holding docs, data and more folders. It starts with
// data/real.csv holding known bytes and mode 0640, so a write that replaced the file instead of
// its contents would show up.
class LinkedExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* folder : {"/docs", "/data", "/more"})
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(at(folder))));
        std::ofstream(at("/data/real.csv"), std::ios::binary) << "old bytes\r\n";
        ASSERT_EQ(::chmod(at("/data/real.csv").c_str(), 0640), 0);
    }

    std::string at(const std::string& rest) const { return root.path().toStdString() + rest; }

    void link(const std::string& target, const std::string& linkPath) const
    {
        // The target is stored as given and not made absolute. A relative target is resolved from
        // the link's own folder.
        ASSERT_EQ(::symlink(target.c_str(), at(linkPath).c_str()), 0) << std::strerror(errno);
    }

    std::string linkTarget(const std::string& linkPath) const
    {
        struct stat st {};
        // lstat does not follow the link, so a regular file or a missing path reports "(not a
        // link)" instead of a target.
        if (::lstat(at(linkPath).c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return "(not a link)";
        char target[4096] = {};
        // readlink does not write a terminating null, so the returned length sets the string's
        // size.
        return std::string(target, static_cast<std::size_t>(::readlink(at(linkPath).c_str(), target, sizeof target)));
    }

    int filesIn(const char* folder) const
    {
        // Counting all entries in a folder lets the tests spot a leftover temporary file written
        // beside the target.
        return static_cast<int>(QDir(QString::fromStdString(at(folder))).entryList(QDir::Files | QDir::System).size());
    }

    QTemporaryDir root;
    const std::string export_ = "/docs/Vrex-CAD-float.csv";
};

TEST_F(LinkedExport, TheFileTheLastLinkNamesGetsTheBytesAndTheLinksStay)
{
    link("../more/step.csv", export_); // relative to the link's own folder
    link(at("/data/real.csv"), "/more/step.csv");

    // An empty optional means success; on failure the function returns the error text.
    EXPECT_EQ(writeUsersFile(at(export_), "new bytes\r\n"), std::nullopt);

    EXPECT_EQ(readFile(at("/data/real.csv")), "new bytes\r\n");
    EXPECT_EQ(linkTarget(export_), "../more/step.csv");
    EXPECT_EQ(linkTarget("/more/step.csv"), at("/data/real.csv"));
    struct stat st {};
    ASSERT_EQ(::stat(at("/data/real.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(filesIn("/data"), 1) << "a sibling file was left behind";
    EXPECT_EQ(filesIn("/docs"), 1);
    EXPECT_EQ(filesIn("/more"), 1);
}

TEST_F(LinkedExport, ALinkToNothingYetMakesTheFileItNames)
{
    link("../data/new.csv", export_);
    EXPECT_EQ(writeUsersFile(at(export_), "new bytes\r\n"), std::nullopt);
    EXPECT_EQ(readFile(at("/data/new.csv")), "new bytes\r\n");
    EXPECT_EQ(linkTarget(export_), "../data/new.csv");
}

TEST_F(LinkedExport, ALoopOfLinksIsAFailedWriteThatChangesNothing)
{
    link("loop.csv", export_);
    link("Vrex-CAD-float.csv", "/docs/loop.csv");
    // The failure is reported as the system's message for too many levels of links. Both links
    // keep their targets, and the folder holds just the two.
    EXPECT_EQ(writeUsersFile(at(export_), "new bytes\r\n"), std::string(std::strerror(ELOOP)));
    EXPECT_EQ(linkTarget(export_), "loop.csv");
    EXPECT_EQ(linkTarget("/docs/loop.csv"), "Vrex-CAD-float.csv");
    EXPECT_EQ(filesIn("/docs"), 2);
}

} // namespace
} // namespace vrex::qt
