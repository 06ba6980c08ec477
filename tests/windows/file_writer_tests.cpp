// The Windows side of the files the program writes and reads, run under Wine:
// paths in any writing system, the whole-file replacement with the old file's
// attributes, failures in the system's own words with the earlier file intact,
// the export path made from USERPROFILE, and the journal's lock, which the
// system releases when its program ends, however it ends, in a folder of any
// writing system.

#include "export/cad_export.h"
#include "qt/journal_files.h"
#include "qt/platform_services.h"
#include "qt/system_text.h"

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vrex::qt {
namespace {

// The tests' own conversion, not the program's wide(), so that a fault in
// that one cannot hide itself by agreeing with itself.
std::wstring utf16(const std::string& utf8)
{
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), result.data(), n);
    return result;
}

std::string bytesOf(const std::string& path)
{
    const HANDLE file = ::CreateFileW(utf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string content;
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0)
        content.append(buffer, n);
    ::CloseHandle(file);
    return content;
}

void put(const std::string& path, const std::string& content)
{
    const HANDLE file =
        ::CreateFileW(utf16(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
    ::CloseHandle(file);
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(utf16(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(pathBytes(QString::fromStdWString(name)));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

// A fresh folder under the temporary folder, removed with what it holds.
class Folder {
public:
    explicit Folder(const std::string& name)
    {
        wchar_t temp[MAX_PATH + 1];
        ::GetTempPathW(MAX_PATH + 1, temp);
        path_ =
            pathBytes(QString::fromWCharArray(temp)) + "vrex-" + std::to_string(::GetCurrentProcessId()) + "-" + name;
        ::CreateDirectoryW(utf16(path_).c_str(), nullptr);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { removeTree(path_); }
    const std::string& path() const { return path_; }

private:
    static void removeTree(const std::string& folder)
    {
        for (const std::string& name : namesIn(folder)) {
            const std::wstring inside = utf16(folder + "\\" + name);
            const DWORD attributes = ::GetFileAttributesW(inside.c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                removeTree(folder + "\\" + name);
            } else {
                ::SetFileAttributesW(inside.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(inside.c_str());
            }
        }
        ::RemoveDirectoryW(utf16(folder).c_str());
    }
    std::string path_;
};

// Folder names in several writing systems, as UTF-8.
const std::vector<std::pair<const char*, std::string>> ProfileNames = {
    {"plain", "plain"},
    {"greek", "\xce\x93\xce\xb5\xcf\x89\xce\xbb\xce\xbf\xce\xb3\xce\xaf\xce\xb1"},
    {"chinese", "\xe5\x9c\xb0\xe8\xb4\xa8\xe5\x89\x96\xe9\x9d\xa2"},
    {"accented", "Jos\xc3\xa9 M\xc3\xbcller"},
};

using Writer = std::optional<std::string> (*)(const std::string&, const std::string&);
// The journal's and the export file's.
std::optional<std::string> writeOwnFile(const std::string& path, const std::string& content)
{
    return writeWholeFile(path, content); // as the export's writer, all the way to the disk
}
const std::vector<std::pair<const char*, Writer>> Writers = {{"own file", &writeOwnFile},
                                                             {"user's file", &writeUsersFile}};

TEST(WindowsFiles, ReplacesTheFileWholeInFoldersOfAnyWritingSystem)
{
    for (const auto& [writerLabel, write] : Writers) {
        for (const auto& [label, name] : ProfileNames) {
            SCOPED_TRACE(std::string(writerLabel) + ", " + label);
            const Folder folder(name);
            const std::string path = folder.path() + "\\" + name + ".csv";
            EXPECT_EQ(write(path, "first\r\n"), std::nullopt);
            EXPECT_EQ(bytesOf(path), "first\r\n");
            EXPECT_EQ(write(path, "second\r\n"), std::nullopt);
            EXPECT_EQ(bytesOf(path), "second\r\n");
            const FileStart read = readFileStart(path, 100);
            EXPECT_EQ(read.bytes, std::optional<std::string>("second\r\n")) << read.failure;
            // Nothing but the file itself: no sibling left from the replacement.
            EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name + ".csv"});
        }
    }
}

TEST(WindowsFiles, KeepsTheOldFilesAttributes)
{
    const Folder folder("attributes");
    const std::string path = folder.path() + "\\kept.csv";
    put(path, "old");
    ASSERT_TRUE(::SetFileAttributesW(utf16(path).c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(writeUsersFile(path, "new"), std::nullopt);
    EXPECT_EQ(bytesOf(path), "new");
    EXPECT_NE(::GetFileAttributesW(utf16(path).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0U);
}

// Refused in words that say why, where the system's move would only say
// that access is denied; the file keeps its bytes and nothing is left beside it.
TEST(WindowsFiles, AReadOnlyExportFileIsRefused)
{
    const Folder folder("read-only");
    const std::string path = folder.path() + "\\" + CadExportFileName;
    put(path, "earlier");
    ASSERT_TRUE(::SetFileAttributesW(utf16(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(writeUsersFile(path, "new"), std::optional<std::string>("the file is read-only"));
    EXPECT_EQ(bytesOf(path), "earlier");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{CadExportFileName});
    ASSERT_TRUE(::SetFileAttributesW(utf16(path).c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(writeUsersFile(path, "new"), std::nullopt);
    EXPECT_EQ(bytesOf(path), "new");
}

// A symbolic link put in the journal's place is replaced, and the file it
// named keeps its bytes. Wine makes no such link; Windows does for a user
// in developer mode.
TEST(WindowsFiles, AJournalReplacedByALinkIsReplacedNotWrittenThrough)
{
    const Folder folder("linked");
    const std::string precious = folder.path() + "\\precious.csv";
    const std::string journal = folder.path() + "\\journal-1-1700000000.csv";
    put(precious, "the user's own bytes");
    const bool made = ::CreateSymbolicLinkW(utf16(journal).c_str(), utf16(precious).c_str(),
                                            SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
    const DWORD attributes = ::GetFileAttributesW(utf16(journal).c_str());
    if (!made || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        GTEST_SKIP() << "this system makes no symbolic link here (Wine, or no developer mode)";
    EXPECT_EQ(writeWholeFile(journal, "drawing"), std::nullopt);
    EXPECT_EQ(bytesOf(precious), "the user's own bytes");
    EXPECT_EQ(::GetFileAttributesW(utf16(journal).c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0U);
    EXPECT_EQ(bytesOf(journal), "drawing");
}

// Each failure leaves the earlier file as it was and no stray file, and gives
// the system's words, in one line as the prompt line shows them. A file
// another program holds open without sharing (as a spreadsheet holds a CSV
// file it shows) cannot be replaced.
TEST(WindowsFiles, AFailureKeepsTheEarlierFileAndSaysWhyInTheSystemsWords)
{
    const Folder folder("failures");
    const std::string held = folder.path() + "\\held.csv";
    put(held, "earlier");
    const HANDLE holder =
        ::CreateFileW(utf16(held).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const std::string inMissingFolder = folder.path() + "\\no such folder\\file.csv";
    const std::string onAFolder = folder.path();

    for (const auto& [writerLabel, write] : Writers) {
        for (const std::string& path : {held, inMissingFolder, onAFolder}) {
            SCOPED_TRACE(std::string(writerLabel) + ", " + path);
            const std::optional<std::string> reason = write(path, "replacement");
            ASSERT_TRUE(reason.has_value());
            EXPECT_FALSE(reason->empty());
            EXPECT_EQ(reason->find_first_of("\r\n"), std::string::npos) << *reason;
            EXPECT_NE(reason->back(), '.') << *reason;
            EXPECT_EQ(reason->find("system error"), std::string::npos) << "no words from the system: " << *reason;
        }
    }
    ::CloseHandle(holder);
    EXPECT_EQ(bytesOf(held), "earlier");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"held.csv"});
}

// A disk with no room left: the folder is a small file system that
// tests/windows/full_disk.sh mounts and names in VREX_FULL_FOLDER.
TEST(WindowsFiles, AFullDiskKeepsTheEarlierFile)
{
    const std::optional<std::string> folder = environmentValue("VREX_FULL_FOLDER");
    if (!folder)
        GTEST_SKIP() << "runs from tests/windows/full_disk.sh, on a small file system";
    const std::string path = *folder + "\\" + CadExportFileName;
    put(path, "earlier");
    const std::string tooLarge(1 << 20, 'x'); // far more than the file system holds
    const std::optional<std::string> reason = writeUsersFile(path, tooLarge);
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(reason->find("system error"), std::string::npos) << "no words from the system: " << *reason;
    EXPECT_EQ(bytesOf(path), "earlier");
    EXPECT_EQ(namesIn(*folder), std::vector<std::string>{CadExportFileName});
    // The room the failed write took is given back: a file that fits is written.
    EXPECT_EQ(writeUsersFile(path, "later"), std::nullopt);
    EXPECT_EQ(bytesOf(path), "later");
}

TEST(WindowsFiles, ReadsOnlyAFileAndNoMoreThanAsked)
{
    const Folder folder("reading");
    const std::string path = folder.path() + "\\long.csv";
    put(path, "0123456789");
    EXPECT_EQ(readFileStart(path, 4).bytes, std::optional<std::string>("01234"));
    for (const std::string& refused : {folder.path(), folder.path() + "\\missing.csv"}) {
        const FileStart read = readFileStart(refused, 4);
        EXPECT_FALSE(read.bytes.has_value()) << refused;
        EXPECT_FALSE(read.failure.empty()) << refused;
    }
}

TEST(WindowsFiles, TheEnvironmentComesInTheSystemsUtf16)
{
    const std::string greek = ProfileNames[1].second;
    ASSERT_TRUE(::SetEnvironmentVariableW(L"VREX_TEST_VALUE", utf16("C:\\" + greek).c_str()));
    EXPECT_EQ(environmentValue("VREX_TEST_VALUE"), std::optional<std::string>("C:\\" + greek));
    ASSERT_TRUE(::SetEnvironmentVariableW(L"VREX_TEST_VALUE", nullptr));
    EXPECT_EQ(environmentValue("VREX_TEST_VALUE"), std::nullopt);
}

// The export goes to USERPROFILE followed by \My Documents\ and the file's
// name, whatever the profile folder is called.
TEST(WindowsFiles, TheExportReachesMyDocumentsOfAProfileInAnyWritingSystem)
{
    for (const auto& [label, name] : ProfileNames) {
        SCOPED_TRACE(label);
        const Folder profile(name);
        ASSERT_TRUE(::CreateDirectoryW(utf16(profile.path() + "\\My Documents").c_str(), nullptr));
        ASSERT_TRUE(::SetEnvironmentVariableW(L"USERPROFILE", utf16(profile.path()).c_str()));
        const Services services = makePlatformServices();
        const std::string expected = profile.path() + "\\My Documents\\" + CadExportFileName;
        EXPECT_EQ(cadExportPath(services), expected);
        const PolylineStore empty;
        EXPECT_EQ(WriteCadExportFile(empty, services), std::nullopt);
        EXPECT_EQ(bytesOf(expected), buildCadExportText(empty));
    }
}

// What the journal does in a plain folder, the shared tests (JournalFiles.*)
// hold on Windows as well; here the lock files, the folder walk and the
// journal's name in a folder named in another writing system. Two
// DiskJournals in one process stand for two copies: the system's locks set
// them apart just the same.
TEST(WindowsJournal, AHeldLockKeepsAJournalFromBeingALeftoverInAFolderNamedInGreek)
{
    const Folder profile(ProfileNames[1].second);
    const std::string folder = profile.path() + "\\AppData\\Local\\vrex-graphics";
    auto first = std::make_unique<DiskJournal>();
    ASSERT_EQ(first->start(folder), std::nullopt) << "the missing folders are made";
    EXPECT_FALSE(first->anotherCopyRunning());
    first->write("drawing 1");
    first->flush();
    const std::string firstPath = first->path();
    EXPECT_EQ(firstPath.rfind(folder + "\\journal-", 0), 0U) << firstPath;
    EXPECT_EQ(bytesOf(firstPath), "drawing 1");

    DiskJournal second;
    ASSERT_EQ(second.start(folder), std::nullopt);
    EXPECT_TRUE(second.anotherCopyRunning());
    EXPECT_TRUE(second.leftovers().empty()) << "a running copy's journal is no leftover";

    first.reset(); // its lock goes with it
    DiskJournal third;
    ASSERT_EQ(third.start(folder), std::nullopt);
    EXPECT_TRUE(third.anotherCopyRunning()) << "the second copy still runs";
    const std::vector<JournalLeftover> found = third.leftovers();
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].path, firstPath);
    ASSERT_TRUE(third.claim(firstPath));
    EXPECT_EQ(third.read(firstPath).bytes, std::optional<std::string>("drawing 1"));
    EXPECT_FALSE(found[0].changedAt.empty());

    third.removeAll({firstPath});
    second.removeAll({});
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{}) << "a clean end leaves nothing";
}

// The copy the test below kills: started as this same program, it keeps a
// journal in the folder named and says when it is written.
TEST(WindowsJournal, KeepsAJournalUntilKilled)
{
    const std::optional<std::string> folder = environmentValue("VREX_JOURNAL_FOLDER");
    if (!folder)
        GTEST_SKIP() << "started by the test below";
    DiskJournal journal;
    ASSERT_EQ(journal.start(*folder), std::nullopt);
    journal.write("drawing of the killed copy");
    journal.flush();
    put(*folder + "-ready", "ready");
    ::Sleep(60000);
}

// Ended as Task Manager ends a program: its journal is a leftover at once.
TEST(WindowsJournal, AKilledCopysJournalIsALeftover)
{
    const Folder profile("killed");
    const std::string folder = profile.path() + "\\vrex-graphics";
    wchar_t self[MAX_PATH + 1];
    ASSERT_GT(::GetModuleFileNameW(nullptr, self, MAX_PATH + 1), 0U);
    std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_filter=WindowsJournal.KeepsAJournalUntilKilled";
    ASSERT_TRUE(::SetEnvironmentVariableW(L"VREX_JOURNAL_FOLDER", utf16(folder).c_str()));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    const bool started =
        ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child) != 0;
    ::SetEnvironmentVariableW(L"VREX_JOURNAL_FOLDER", nullptr);
    ASSERT_TRUE(started);
    for (int waited = 0; bytesOf(folder + "-ready") != "ready" && waited < 600; ++waited)
        ::Sleep(50);
    ASSERT_EQ(bytesOf(folder + "-ready"), "ready") << "the copy did not start its journal";
    {
        DiskJournal whileRunning;
        ASSERT_EQ(whileRunning.start(folder), std::nullopt);
        EXPECT_TRUE(whileRunning.anotherCopyRunning());
        EXPECT_TRUE(whileRunning.leftovers().empty());
        whileRunning.removeAll({});
    }
    ASSERT_TRUE(::TerminateProcess(child.hProcess, 1));
    ::WaitForSingleObject(child.hProcess, INFINITE);
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);

    DiskJournal next;
    ASSERT_EQ(next.start(folder), std::nullopt);
    EXPECT_FALSE(next.anotherCopyRunning()) << "the killed copy holds no lock";
    const std::vector<JournalLeftover> found = next.leftovers();
    ASSERT_EQ(found.size(), 1U);
    ASSERT_TRUE(next.claim(found[0].path));
    EXPECT_EQ(next.read(found[0].path).bytes, std::optional<std::string>("drawing of the killed copy"));
    next.removeAll({found[0].path});
}

} // namespace
} // namespace vrex::qt
