#include "qt/platform_services.h"
#include "qt/system_text.h"
#include "qt/windows_handle.h"

#include <QStandardPaths>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <utility>

namespace vrex::qt {

namespace {

// Closes the file and removes it half-written, keeping the error.
DWORD abandon(UniqueHandle& file, const std::wstring& tempPath)
{
    const DWORD error = ::GetLastError();
    file.close();
    ::DeleteFileW(tempPath.c_str());
    return error;
}

bool writeAll(HANDLE file, const std::string& content)
{
    constexpr std::size_t MostAtOnce = 1U << 30; // WriteFile counts in 32 bits
    const char* at = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const auto asked = static_cast<DWORD>(std::min(left, MostAtOnce));
        DWORD written = 0;
        if (!::WriteFile(file, at, asked, &written, nullptr))
            return false;
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// A fresh file beside the target, so that the move stays on one volume.
UniqueHandle createTemporary(const std::wstring& path, std::wstring& tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + L".vrex-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt);
        UniqueHandle file{
            ::CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (file || ::GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return {};
}

} // namespace

// Every step that can meet a full disk (the writes, the flush to the disk,
// the close) is checked before the new file takes the old one's place in one
// move. The move replaces the name itself: a reparse point there (a symbolic
// link) is replaced, never written through.
std::optional<std::string> writeWholeFile(const std::string& named, const std::string& content, WriteReach reach)
{
    const bool toDisk = reach == WriteReach::ToDisk;
    const std::wstring path = wide(named);
    std::wstring tempPath;
    UniqueHandle file = createTemporary(path, tempPath);
    if (!file)
        return reasonOf(::GetLastError());
    if (!writeAll(file.get(), content) || (toDisk && !::FlushFileBuffers(file.get())) || !file.close())
        return reasonOf(abandon(file, tempPath));
    if (!::MoveFileExW(tempPath.c_str(), path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | (toDisk ? MOVEFILE_WRITE_THROUGH : 0)))
        return reasonOf(abandon(file, tempPath));
    return std::nullopt;
}

// As writeWholeFile, keeping the old file's attributes (hidden, not indexed,
// ...). A read-only old file would refuse the move in the system's words,
// which do not say why: it is refused first in ours.
std::optional<std::string> writeUsersFile(const std::string& named, const std::string& content)
{
    const std::wstring path = wide(named);
    const DWORD old = ::GetFileAttributesW(path.c_str());
    if (old != INVALID_FILE_ATTRIBUTES && (old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return std::string(NotRegularReason);
    if (old != INVALID_FILE_ATTRIBUTES &&
        (old & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == FILE_ATTRIBUTE_READONLY)
        return std::string(ReadOnlyReason);
    std::wstring tempPath;
    UniqueHandle file = createTemporary(path, tempPath);
    if (!file)
        return reasonOf(::GetLastError());
    if (!writeAll(file.get(), content) || !::FlushFileBuffers(file.get()) || !file.close())
        return reasonOf(abandon(file, tempPath));
    constexpr DWORD Kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (old != INVALID_FILE_ATTRIBUTES && (old & Kept) != 0)
        ::SetFileAttributesW(tempPath.c_str(), (old & Kept) | FILE_ATTRIBUTE_ARCHIVE);
    if (!::MoveFileExW(tempPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return reasonOf(abandon(file, tempPath));
    return std::nullopt;
}

void sweepDeadWriters(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    sweepDeadWritersOf(folder, name);
}

std::string fileStamp(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data))
        return {};
    const auto join = [](DWORD high, DWORD low) { return (static_cast<unsigned long long>(high) << 32) | low; };
    return std::to_string(join(data.nFileSizeHigh, data.nFileSizeLow)) + " " +
           std::to_string(join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime));
}

// A file replaced by a rename cannot be held across the rename on Windows:
// the look at the stamp and the write are two steps there.
std::shared_ptr<void> holdFile(const std::string& /*path*/) { return {}; }

std::optional<std::string> documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        return std::nullopt;
    return pathBytes(folder); // UTF-8 of the system's UTF-16: any writing system survives
}

// Only a file on the disk is read: a device or pipe named by mistake would
// keep the program waiting.
FileStart readFileStart(const std::string& named, std::size_t maxBytes)
{
    const std::wstring path = wide(named);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {std::nullopt, "a folder, not a file"};
    const UniqueHandle file{::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!file) {
        const DWORD error = ::GetLastError();
        return {std::nullopt, reasonOf(error), error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND};
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK)
        return {std::nullopt, std::string("not a regular file")};
    std::string bytes(maxBytes + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const auto asked = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - got, 1U << 30));
        DWORD n = 0;
        if (!::ReadFile(file.get(), bytes.data() + got, asked, &n, nullptr))
            return {std::nullopt, reasonOf(::GetLastError())};
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(got);
    return {std::move(bytes), {}};
}

void adaptToSystem(vrex::Services& services) { services.windowsPaths = true; }

std::optional<std::string> missingDisplayMessage(const vrex::Services& /*services*/) { return std::nullopt; }

void prepareOffscreenFonts()
{
    if (::GetEnvironmentVariableW(L"QT_QPA_FONTDIR", nullptr, 0) != 0)
        return; // chosen by whoever started us
    std::wstring folder(MAX_PATH, L'\0');
    const UINT n = ::GetWindowsDirectoryW(folder.data(), MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return;
    folder.resize(n);
    // Both the system's copy and the C runtime's, which Qt reads.
    const std::wstring fonts = folder + L"\\Fonts";
    ::SetEnvironmentVariableW(L"QT_QPA_FONTDIR", fonts.c_str());
    ::_wputenv_s(L"QT_QPA_FONTDIR", fonts.c_str());
}

} // namespace vrex::qt
