#pragma once
// Windows alone: a handle closed when its owner goes, so that no early
// return can leak one. UniqueHandle for files and the like, UniqueFind for
// a folder walk begun with FindFirstFileW; both are empty when they hold
// INVALID_HANDLE_VALUE, as those calls return on failure.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <utility>

namespace vrex::qt {

// Close says how a handle of the kind is given back; true when it was.
template <typename Close>
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(other.release()) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept
    {
        if (this != &other) {
            close();
            handle_ = other.release();
        }
        return *this;
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() { close(); }

    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Hands the handle on to an owner of another kind; this one is empty after.
    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
    // For a writer that must know the data reached the file: false when the
    // close itself failed, with GetLastError() set.
    bool close()
    {
        const HANDLE handle = release();
        return handle == INVALID_HANDLE_VALUE || Close{}(handle);
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

struct CloseFileHandle {
    bool operator()(HANDLE handle) const { return ::CloseHandle(handle) != 0; }
};
struct CloseFindHandle {
    bool operator()(HANDLE handle) const { return ::FindClose(handle) != 0; }
};

using UniqueHandle = OwnedHandle<CloseFileHandle>;
using UniqueFind = OwnedHandle<CloseFindHandle>;

} // namespace vrex::qt
