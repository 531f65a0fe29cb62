#include "presets/PlatformFiles.h"

#include "presets/PresetNameRule.h"

#ifdef _WIN32
    #ifndef NOMINMAX
        #define NOMINMAX
    #endif
    #define WIN32_LEAN_AND_MEAN
    #include <windows.h>

    #include <algorithm>
    #include <string>
    #include <string_view>
#else
    #include <cerrno>
    #include <cstdio>
    #include <dirent.h>
    #include <fcntl.h>
    #include <sys/stat.h>
    #include <unistd.h>
#endif

#ifdef _WIN32
namespace
{
std::wstring widen (const char* utf8)
{
    const int length = MultiByteToWideChar (CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);

    if (length <= 0)
        return {};

    std::wstring wide ((size_t) length, L'\0');
    MultiByteToWideChar (CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide.data(), length);
    wide.resize ((size_t) length - 1);
    return wide;
}

// Windows opens a device for a path whose last name is a device's, whatever its folder and
// extension ("C:\Presets\COM1.tavokpreset", "nul .txt"), and for the device namespace
// "\\.\"; how GetFileType then reports the handle differs between systems, so such paths
// are refused by name before anything is opened, by the same rule that refuses such names
// when a preset is saved.
bool namesADevice (std::string_view path)
{
    if (path.rfind ("\\\\.\\", 0) == 0 || path.rfind ("//./", 0) == 0)
        return true;

    const auto nameStart = path.find_last_of ("\\/:");
    return PresetNameRule::isDeviceName (path.substr (nameStart == std::string_view::npos ? 0 : nameStart + 1));
}

struct ScopedHandle
{
    explicit ScopedHandle (HANDLE h) : handle (h) {}
    ~ScopedHandle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle (handle);
    }
    HANDLE handle;
};
}

std::optional<size_t> readRegularFile (const char* path, char* buffer, size_t maxBytes)
{
    const auto widePath = widen (path);

    if (widePath.empty() || namesADevice (path))
        return std::nullopt;

    // Opening a folder fails without backup semantics; anything else that is no disk file
    // is refused before anything is read.
    ScopedHandle file (CreateFileW (widePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));

    if (file.handle == INVALID_HANDLE_VALUE || GetFileType (file.handle) != FILE_TYPE_DISK)
        return std::nullopt;

    BY_HANDLE_FILE_INFORMATION info;

    if (! GetFileInformationByHandle (file.handle, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;

    const auto size = ((unsigned long long) info.nFileSizeHigh << 32) | info.nFileSizeLow;

    if (size > maxBytes)
        return std::nullopt;

    // One byte more than allowed tells a file that grew since it was measured.
    size_t total = 0;

    while (total < maxBytes + 1)
    {
        DWORD got = 0;
        const auto wanted = (DWORD) std::min<size_t> (maxBytes + 1 - total, 1u << 30);

        if (! ReadFile (file.handle, buffer + total, wanted, &got, nullptr))
            return std::nullopt;

        if (got == 0)
            break;

        total += got;
    }

    if (total > maxBytes)
        return std::nullopt;

    return total;
}

bool renameReplacing (const char* source, const char* target)
{
    const auto from = widen (source);
    const auto to = widen (target);

    if (from.empty() || to.empty())
        return false;

    // A plain rename does not replace an existing file here. A scanner or indexer may hold
    // the old file open for a moment: a few more attempts before giving up.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        if (MoveFileExW (from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;

        const auto error = GetLastError();

        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED && error != ERROR_LOCK_VIOLATION)
            return false;

        Sleep (100);
    }

    return false;
}

bool renameWithoutReplacing (const char* source, const char* target)
{
    const auto from = widen (source), to = widen (target);

    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists.
    return ! from.empty() && ! to.empty() && MoveFileExW (from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
}

std::vector<std::string> listFolderNames (const char* path)
{
    std::vector<std::string> names;
    const auto folder = widen (path);

    if (folder.empty())
        return names;

    WIN32_FIND_DATAW entry;
    const auto find = FindFirstFileW ((folder + L"\\*").c_str(), &entry);

    if (find == INVALID_HANDLE_VALUE)
        return names;

    do
    {
        // A name holding a lone surrogate has no UTF-8 form.
        const int length = WideCharToMultiByte (CP_UTF8, WC_ERR_INVALID_CHARS, entry.cFileName, -1, nullptr, 0, nullptr, nullptr);

        if (length <= 1)
            continue;

        std::string name ((size_t) length - 1, '\0');
        WideCharToMultiByte (CP_UTF8, WC_ERR_INVALID_CHARS, entry.cFileName, -1, name.data(), length, nullptr, nullptr);

        if (name != "." && name != "..")
            names.push_back (std::move (name));
    } while (FindNextFileW (find, &entry));

    FindClose (find);
    return names;
}

#else

namespace
{
struct ScopedDescriptor
{
    explicit ScopedDescriptor (int d) : fd (d) {}
    ~ScopedDescriptor()
    {
        if (fd >= 0)
            ::close (fd);
    }
    int fd;
};
}

std::optional<size_t> readRegularFile (const char* path, char* buffer, size_t maxBytes)
{
    // Opened without blocking, so that a pipe or device under a preset's name cannot stall
    // the scan; its type and size are then checked on the open descriptor.
    ScopedDescriptor descriptor (::open (path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));

    if (descriptor.fd < 0)
        return std::nullopt;

    struct stat info;

    if (::fstat (descriptor.fd, &info) != 0 || ! S_ISREG (info.st_mode) || info.st_size < 0
        || (size_t) info.st_size > maxBytes)
        return std::nullopt;

    // One byte more than allowed tells a file that grew since fstat from one that did not.
    size_t total = 0;

    while (total < maxBytes + 1)
    {
        const auto got = ::read (descriptor.fd, buffer + total, maxBytes + 1 - total);

        if (got < 0)
            return std::nullopt;

        if (got == 0)
            break;

        total += (size_t) got;
    }

    if (total > maxBytes)
        return std::nullopt;

    return total;
}

bool renameReplacing (const char* source, const char* target)
{
    return std::rename (source, target) == 0;
}

bool renameWithoutReplacing (const char* source, const char* target)
{
    if (::renameat2 (AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE) == 0)
        return true;

    if (errno != EINVAL && errno != ENOSYS)
        return false;

    // A file system without that kind of rename: a hard link fails as well when the target
    // exists, and the source's name is dropped once the target is in place.
    if (::link (source, target) != 0)
        return false;

    ::unlink (source);
    return true;
}

std::vector<std::string> listFolderNames (const char* path)
{
    std::vector<std::string> names;

    if (auto* folder = ::opendir (path))
    {
        while (const auto* entry = ::readdir (folder))
        {
            const std::string name (entry->d_name);

            if (name != "." && name != "..")
                names.push_back (name);
        }

        ::closedir (folder);
    }

    return names;
}

#endif
