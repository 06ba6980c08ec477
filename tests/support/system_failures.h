#pragma once
// The failures the Qt tests provoke on a real disk, and the words the
// platform layer gives for each: the C library's on Linux, the system's own
// on Windows.

#include <string>

namespace vrex::support {

enum class Failure {
    MissingFile,      // a file that is not there, opened
    FolderOpened,     // a folder, opened as a file
    FolderUnderAFile, // a folder made where a file stands in its path
    FileOverAFolder,  // a file written in a folder's place
    OverlongPath,     // a file written at a path of 5,000 characters, in folders that are not there
};

std::string wordsFor(Failure failure);

// The id of a process that has just ended, as a killed copy's.
std::string endedProcessId();

// A pipe a user might name by mistake: reading it would wait for ever. It
// lives in folder where the system allows it (Windows keeps its pipes in a
// place of their own); it goes with the object.
class Pipe {
public:
    explicit Pipe(const std::string& folder);
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe();
    const std::string& path() const { return path_; }

private:
    std::string path_;
    void* handle_ = nullptr;
};

} // namespace vrex::support
