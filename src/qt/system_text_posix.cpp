/*
 * On POSIX, paths and environment values pass as the raw bytes the system gives, with Qt's
 * file-name codec used only to reach QString, and errors come in strerror's words.
 */
#include "qt/system_text.h"

#include <QFile>

#include <cstdlib>
#include <cstring>

namespace vrex::qt {

std::string pathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString pathText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::optional<std::string> environmentValue(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value); // the bytes as given
}

std::string reasonOf(SystemError error) { return std::strerror(error); }

} // namespace vrex::qt
