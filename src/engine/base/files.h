// Reading, writing and moving files. Failures throw an Io error naming the file and the cause.
// A path that is empty or holds a NUL byte names nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Whether something other than a folder is there.
bool FileExists(const std::filesystem::path& path);
// What cannot be looked at counts as present, so that reading it reports the cause.
bool IsAbsent(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);
// For a file that may be too large to hold in memory.
void ReadFileInChunks(const std::filesystem::path& path,
                      const std::function<void(std::string_view)>& take);

// Writes beside the file and renames, so a failure leaves the old file whole. The folder must
// exist.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);
// Makes a missing file, but not its folder. A failure takes back what was already added.
void AppendToFile(const std::filesystem::path& path, std::string_view content);

// Replaces `to` and makes its folder, on any file system. `from` goes only once `to` is complete,
// and stays when both name the same file.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Does nothing unless the file exists.
void RemoveFile(const std::filesystem::path& path);

bool FolderExists(const std::filesystem::path& path);
// The absolute path of a folder that must exist. The role names it in the error: "game folder".
std::filesystem::path LocateFolder(const std::filesystem::path& folder, std::string_view role);
// Every file at any depth, by its path below the folder, sorted. A missing folder has none.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

// Both make every missing parent too.
void MakeFolder(const std::filesystem::path& path);
void MakeFolderOf(const std::filesystem::path& file);

// Leaves subfolders alone, and does nothing unless the folder exists.
void RemoveFilesIn(const std::filesystem::path& folder);
void RemoveEmptyFolder(const std::filesystem::path& path);
// Links are removed, not followed.
void RemoveFolderWithContents(const std::filesystem::path& path);

}  // namespace kv
