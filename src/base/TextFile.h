// Whole-file text reading and writing: Windows-1252 on disk, UTF-8 inside; writes go to a temporary
// file beside the target that is renamed into place, so a failed write never loses the old file.
#pragma once
#include <string>
#include <vector>

namespace mixtherm {

// Writes the bytes to a temporary file beside `path`, forces it to the disk and renames it into place;
// false (and the old file untouched) when that failed.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);

// Writes `utf8Text` converted to Windows-1252; false when the file could not be written.
bool WriteTextFileAtomic(const std::string& path, const std::string& utf8Text);
// Reads a file's bytes as they are on disk; false when it cannot be opened or is no regular file.
bool ReadFileBytes(const std::string& path, std::string& bytes);
// Reads a file as UTF-8; false when it cannot be opened or is no regular file (a folder, a device, a pipe).
bool ReadTextFile(const std::string& path, std::string& utf8Text);
// A file's bytes as UTF-8: Windows-1252, or UTF-8 after a byte-order mark (which is dropped).
std::string TextAusDatei(const std::string& bytes);
// The text after the last folder separator ("\" or "/"); the whole text when it has none.
std::string FileNameOnly(const std::string& name);
// The folder of a path with its trailing separator; "" when the path names no folder.
std::string OrdnerVon(const std::string& pfad);
// Splits at CR LF or LF; a final line break does not add an empty line.
std::vector<std::string> SplitLines(const std::string& text);
// Splits pasted text at CR LF, CR or LF (clipboards differ); a final line break leaves an empty last line.
std::vector<std::string> SplitPastedLines(const std::string& text);
// The TAB-separated fields of one pasted line; a line without TAB is one field.
std::vector<std::string> SplitTabs(const std::string& line);

}  // namespace mixtherm
