/*
 * Converts between the core's UTF-8 and Windows' UTF-16 in two calls: one asks for the size, the
 * next fills a buffer of that size. Paths keep backslash separators, environment values are read
 * through the wide API and then narrowed, and reasonOf trims the system's line break and final
 * full stop.
 */
#include "qt/system_text.h"

#include <QDir>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace vrex::qt {

std::wstring wide(const std::string& text)
{
    // An empty input returns early, because a zero length makes the size call fail and return 0.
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

std::string pathBytes(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

QString pathText(const std::string& bytes) { return QString::fromStdString(bytes); }

std::optional<std::string> environmentValue(const std::string& name)
{
    const std::wstring key = wide(name);
    const DWORD size = ::GetEnvironmentVariableW(key.c_str(), nullptr, 0);
    // Zero means either unset or set to an empty value; only the last error tells the two apart.
    if (size == 0)
        return ::GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt : std::optional<std::string>(std::string());
    std::wstring value(size, L'\0');
    // size counts the terminating null, while n on success does not, so the null is dropped.
    const DWORD n = ::GetEnvironmentVariableW(key.c_str(), value.data(), size);
    return narrow(value.data(), n);
}

std::string reasonOf(SystemError error)
{
    wchar_t* text = nullptr;
    const DWORD n =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::string reason = n > 0 && text ? narrow(text, n) : std::string();
    if (text)
        ::LocalFree(text);
    // E.g. a message ending in a full stop, a CR and an LF loses all three from its end.
    while (!reason.empty() &&
           (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    // When the system has no text for the code, the number itself is given.
    if (reason.empty())
        reason = "system error " + std::to_string(error);
    return reason;
}

} // namespace vrex::qt
