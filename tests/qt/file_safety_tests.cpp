// What the program's writes must never do on Linux: write through a link put
// in place of the journal, keep a journal in a folder another user owns or
// can write in, replace an export file made read-only, or lose the documents
// folder of a HOME whose bytes are no text.

#include "fake_environment.h"
#include "file_bytes.h"
#include "started_front.h"

#include "export/cad_export.h"
#include "qt/journal_files.h"
#include "qt/platform_services.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace vrex::qt {
namespace {

using vrex::support::readFile;
using vrex::support::writeFile;

class FileSafety : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    std::string at(const std::string& rest) const { return root.path().toStdString() + rest; }

    static bool isLink(const std::string& path)
    {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }

    QTemporaryDir root;
};

// A user's file, or through a shared state folder another user's: the link
// is replaced by the journal and the file it named keeps its bytes.
TEST_F(FileSafety, AJournalReplacedByALinkIsReplacedAndTheFileTheLinkNamedKeepsItsBytes)
{
    const std::string precious = at("/precious.csv");
    writeFile(precious, "the user's own bytes\r\n");
    DiskJournal run;
    ASSERT_EQ(run.start(at("/state/vrex-graphics")), std::nullopt);
    run.write("drawing 1");
    run.flush();
    ASSERT_EQ(::unlink(run.path().c_str()), 0);
    ASSERT_EQ(::symlink(precious.c_str(), run.path().c_str()), 0) << std::strerror(errno);

    run.write("drawing 2");
    run.flush();

    EXPECT_EQ(readFile(precious), "the user's own bytes\r\n");
    EXPECT_FALSE(isLink(run.path())) << "the link is replaced, not followed";
    EXPECT_EQ(readFile(run.path()), "drawing 2");
}

// A lock file is only ever opened as itself: a link in a leftover's lock
// place neither blocks its offer nor is locked or written through.
TEST_F(FileSafety, ALinkInALocksPlaceIsNotFollowed)
{
    const std::string folder = at("/state/vrex-graphics");
    std::string leftover;
    {
        DiskJournal dead;
        ASSERT_EQ(dead.start(folder), std::nullopt);
        dead.write("left");
        dead.flush();
        leftover = dead.path();
    }
    const std::string lock = leftover.substr(0, leftover.size() - 4) + ".lock";
    const std::string precious = at("/precious.csv");
    writeFile(precious, "kept");
    ASSERT_EQ(::unlink(lock.c_str()), 0);
    ASSERT_EQ(::symlink(precious.c_str(), lock.c_str()), 0);

    DiskJournal next;
    ASSERT_EQ(next.start(folder), std::nullopt);
    ASSERT_EQ(next.leftovers().size(), 1U);
    EXPECT_TRUE(next.claim(leftover));
    next.drop(leftover);
    EXPECT_EQ(readFile(precious), "kept");
}

TEST_F(FileSafety, TheStateFolderIsMadePrivate)
{
    const std::string folder = at("/state/vrex-graphics");
    DiskJournal run;
    ASSERT_EQ(run.start(folder), std::nullopt);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700U);
    run.write("drawing");
    run.flush();
    ASSERT_EQ(::stat(run.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0U) << "the journal is the user's alone";
}

struct FolderCase {
    const char* label;
    mode_t mode;
    std::optional<std::string> refusal;
};

TEST_F(FileSafety, AStateFolderGroupOrOthersCanWriteInIsRefused)
{
    const std::vector<FolderCase> cases = {
        {"shared by all, as /tmp", 01777, "other users can write in the folder"},
        {"writable by others", 0757, "other users can write in the folder"},
        {"writable by the group", 0770, "other users can write in the folder"},
        {"readable by all, writable by the user alone", 0755, std::nullopt},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string folder = at(std::string("/") + std::to_string(c.mode));
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
        DiskJournal run;
        EXPECT_EQ(run.start(folder), c.refusal);
    }
}

TEST_F(FileSafety, AStateFolderAnotherUserOwnsIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root (CI runs as root)";
    const std::string folder = at("/theirs");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0) << std::strerror(errno); // nobody
    DiskJournal run;
    EXPECT_EQ(run.start(folder), std::optional<std::string>("the folder belongs to another user"));
}

// The drawing works on; the first change says why there is no journal.
TEST_F(FileSafety, TheNoticeSaysWhyAStateFolderIsRefused)
{
    const std::string folder = at("/vrex-graphics");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    Services services;
    services.environment = vrex::support::environmentOf({{"XDG_STATE_HOME", at("")}});
    services.journal = makeDiskJournal();
    support::StartedFront started(std::move(services));
    started.click("Button1_NewRenameLeft_8cbn");
    started.tapCanvas(120, 45);
    started.tapCanvas(300, 60);

    const std::string said =
        "Could not keep a journal of the drawing in " + folder + ": other users can write in the folder";
    EXPECT_EQ(started.text("JournalNotice8lbl").toStdString(), said);
    EXPECT_EQ(started.front->editor().store.CadLines[1].PointCount, 2) << "the drawing works on";
}

// Through a link too: the file the user reaches is the one refused.
TEST_F(FileSafety, AReadOnlyExportFileIsRefusedAndKeepsItsBytes)
{
    const std::string file = at("/real.csv");
    const std::string link = at("/Vrex-CAD-float.csv");
    ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
    for (const std::string& path : {file, link}) {
        SCOPED_TRACE(path);
        writeFile(file, "earlier\r\n");
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        EXPECT_EQ(writeUsersFile(path, "new\r\n"), std::optional<std::string>("the file is read-only"));
        EXPECT_EQ(readFile(file), "earlier\r\n");
        ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
        EXPECT_EQ(writeUsersFile(path, "new\r\n"), std::nullopt) << "writable again, written again";
        EXPECT_EQ(readFile(file), "new\r\n");
    }
}

// The environment of this test's process, put back after it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { set(old_); }

private:
    void set(const std::optional<std::string>& value) const
    {
        if (value)
            ::setenv(name_, value->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

struct DocumentsCase {
    const char* label;
    std::optional<std::string> userDirs; // the line of user-dirs.dirs, nothing for no such file
    std::string documents;               // under HOME
};

// A HOME whose bytes are no text reaches the documents folder as the
// desktop names it, and the export file is written there.
// A name that holds no regular file is never replaced by one: a pipe, a
// folder, a link to a pipe and, where the test may make one, a device.
TEST_F(FileSafety, ATargetThatIsNoRegularFileIsRefusedAndStaysWhatItWas)
{
    ASSERT_EQ(::mkfifo(at("/pipe").c_str(), 0600), 0) << std::strerror(errno);
    ASSERT_EQ(::mkdir(at("/folder.csv").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(at("/pipe").c_str(), at("/link.csv").c_str()), 0);
    std::vector<std::pair<std::string, mode_t>> targets = {
        {at("/pipe"), S_IFIFO}, {at("/folder.csv"), S_IFDIR}, {at("/link.csv"), S_IFIFO}};
    if (::geteuid() == 0) { // a device node needs root to make
        ASSERT_EQ(::mknod(at("/device").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0) << std::strerror(errno);
        targets.emplace_back(at("/device"), S_IFCHR);
    }
    for (const auto& [path, kind] : targets) {
        SCOPED_TRACE(path);
        EXPECT_EQ(writeUsersFile(path, "1,2\r\n"), std::optional<std::string>(NotRegularReason));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, kind);
    }
    EXPECT_TRUE(isLink(at("/link.csv")));
    for (const auto& entry : std::filesystem::directory_iterator(root.path().toStdString()))
        EXPECT_EQ(entry.path().string().find(".vrex-"), std::string::npos) << "left behind: " << entry.path();
}

// A killed run's half-written copy is swept; a running writer's is kept.
TEST_F(FileSafety, HalfWrittenCopiesOfWritersThatAreGoneAreSweptFromTheFolder)
{
    const std::string gone = at("/survey.csv.vrex-2147483646-1");
    const std::string running = at("/survey.csv.vrex-" + std::to_string(::getpid()) + "-1");
    const std::string users = at("/survey.csv.vrex-notes");
    for (const std::string& path : {gone, running, users})
        writeFile(path, "half");
    sweepDeadWritersIn(root.path().toStdString());
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(users));
}

TEST_F(FileSafety, AHomeWhoseBytesAreNoTextStillHoldsTheExportFile)
{
    const std::string home = at("/ann\xff\xfe");
    const std::vector<DocumentsCase> cases = {
        {"no user-dirs.dirs", std::nullopt, "/Documents"},
        {"the desktop's own name", "XDG_DOCUMENTS_DIR=\"$HOME/Dok\xe9ments\"", "/Dok\xe9ments"},
        {"a relative name, ignored", "XDG_DOCUMENTS_DIR=\"Papers\"", "/Documents"},
    };
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((home + "/.config").c_str(), 0700), 0);
    const ScopedVariable homeSet("HOME", home);
    const ScopedVariable configSet("XDG_CONFIG_HOME", std::nullopt);
    const ScopedVariable profileSet("USERPROFILE", std::nullopt);
    for (const DocumentsCase& c : cases) {
        SCOPED_TRACE(c.label);
        ::unlink((home + "/.config/user-dirs.dirs").c_str());
        if (c.userDirs)
            writeFile(home + "/.config/user-dirs.dirs", "# written by the desktop\n" + *c.userDirs + "\n");
        const std::string documents = home + c.documents;
        ::mkdir(documents.c_str(), 0700);
        const Services services = makePlatformServices();
        EXPECT_EQ(services.documentsFolder(), documents);
        const std::string path = cadExportPath(services);
        EXPECT_EQ(path, documents + "/Vrex-CAD-float.csv");
        EXPECT_EQ(services.writeWholeFile(path, "text\r\n"), std::nullopt);
        EXPECT_EQ(readFile(path), "text\r\n");
    }
    std::filesystem::remove_all(home); // by its bytes, which QTemporaryDir cannot name
}

} // namespace
} // namespace vrex::qt
