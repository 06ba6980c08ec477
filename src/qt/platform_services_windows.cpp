#include "qt/platform_services.h"
#include "qt/system_text.h"
#include "qt/windows_text.h"

#include <QDir>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <utility>

namespace vrex::qt {

// The core's strings are UTF-8; the system speaks UTF-16.
std::wstring wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), n);
    return result;
}

std::string narrow(const wchar_t* text, std::size_t length)
{
    if (length == 0)
        return {};
    const int size = static_cast<int>(length);
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, size, result.data(), n, nullptr, nullptr);
    return result;
}

std::string reasonOf(unsigned long error)
{
    wchar_t* text = nullptr;
    const DWORD n =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::string reason = n > 0 && text ? narrow(text, n) : std::string();
    if (text)
        ::LocalFree(text);
    while (!reason.empty() &&
           (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    if (reason.empty())
        reason = "system error " + std::to_string(error);
    return reason;
}

namespace {

// Closes the handle and removes the half-written file, keeping the error.
DWORD abandon(HANDLE file, const std::wstring& tempPath)
{
    const DWORD error = ::GetLastError();
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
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
HANDLE createTemporary(const std::wstring& path, std::wstring& tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + L".vrex-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt);
        const HANDLE file =
            ::CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

} // namespace

// Every step that can meet a full disk (the writes, the flush to the disk,
// the close) is checked before the new file takes the old one's place in one
// move. The old file's attributes (hidden, not indexed, ...) are kept; a
// read-only old file refuses the move, and stays.
std::optional<std::string> writeWholeFile(const std::string& named, const std::string& content)
{
    const std::wstring path = wide(named);
    std::wstring tempPath;
    const HANDLE file = createTemporary(path, tempPath);
    if (file == INVALID_HANDLE_VALUE)
        return reasonOf(::GetLastError());
    if (!writeAll(file, content) || !::FlushFileBuffers(file))
        return reasonOf(abandon(file, tempPath));
    if (!::CloseHandle(file))
        return reasonOf(abandon(INVALID_HANDLE_VALUE, tempPath));
    const DWORD old = ::GetFileAttributesW(path.c_str());
    constexpr DWORD Kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (old != INVALID_FILE_ATTRIBUTES && (old & Kept) != 0)
        ::SetFileAttributesW(tempPath.c_str(), (old & Kept) | FILE_ATTRIBUTE_ARCHIVE);
    if (!::MoveFileExW(tempPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return reasonOf(abandon(INVALID_HANDLE_VALUE, tempPath));
    return std::nullopt;
}

// Only a file on the disk is read: a device or pipe named by mistake would
// keep the program waiting.
FileStart readFileStart(const std::string& named, std::size_t maxBytes)
{
    const std::wstring path = wide(named);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {std::nullopt, "a folder, not a file"};
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return {std::nullopt, reasonOf(error), error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND};
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return {std::nullopt, std::string("not a regular file")};
    }
    std::string bytes(maxBytes + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const auto asked = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - got, 1U << 30));
        DWORD n = 0;
        if (!::ReadFile(file, bytes.data() + got, asked, &n, nullptr)) {
            const DWORD error = ::GetLastError();
            ::CloseHandle(file);
            return {std::nullopt, reasonOf(error)};
        }
        if (n == 0)
            break;
        got += n;
    }
    ::CloseHandle(file);
    bytes.resize(got);
    return {std::move(bytes), {}};
}

std::string pathBytes(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

QString pathText(const std::string& bytes) { return QString::fromStdString(bytes); }

std::optional<std::string> environmentValue(const std::string& name)
{
    const std::wstring key = wide(name);
    const DWORD size = ::GetEnvironmentVariableW(key.c_str(), nullptr, 0);
    if (size == 0)
        return ::GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt : std::optional<std::string>(std::string());
    std::wstring value(size, L'\0');
    const DWORD n = ::GetEnvironmentVariableW(key.c_str(), value.data(), size);
    return narrow(value.data(), n);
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
