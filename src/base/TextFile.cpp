#include "base/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/TextForms.h"

namespace mixtherm {

bool WriteTextFileAtomic(const std::string& path, const std::string& utf8Text) {
    return WriteFileAtomic(path, Utf8ToCp1252(utf8Text));
}

namespace {

// Writes the bytes and forces them to the disk: a rename that reaches the disk before the data would
// leave an empty file where the old one was after a power loss.
bool SchreibeUndSichere(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR)
            ok = false;
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Makes the rename itself durable; a folder that cannot be synced does not undo the written file.
void SichereOrdner(const std::string& path) {
    const std::filesystem::path ordner = std::filesystem::path(path).parent_path();
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp~";
    std::error_code ec;
    if (!SchreibeUndSichere(tmp, bytes)) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        // The rename's failure is the answer, whatever becomes of the temporary file.
        std::error_code weg;
        std::filesystem::remove(tmp, weg);
        return false;
    }
    SichereOrdner(path);
    return true;
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    // A device or a pipe named where a file belongs would be read without end or wait for a writer.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Read straight into a string of the file's size (a stream would copy it twice); one byte more sees
    // the end at once, and a file that grows meanwhile is still read to its end.
    std::string b;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    b.resize(ok ? static_cast<size_t>(st.st_size) + 1 : 0);
    size_t n = 0;
    while (ok) {
        if (n == b.size()) b.resize(2 * b.size());
        const ssize_t r = ::read(fd, b.data() + n, b.size() - n);
        if (r > 0)
            n += static_cast<size_t>(r);
        else if (r == 0)
            break;
        else if (errno != EINTR)
            ok = false;
    }
    ::close(fd);
    if (!ok) return false;
    b.resize(n);
    bytes = std::move(b);
    return true;
}

bool ReadTextFile(const std::string& path, std::string& utf8Text) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    utf8Text = TextAusDatei(bytes);
    return true;
}

std::string TextAusDatei(const std::string& bytes) {
    // Editors that save UTF-8 put a byte-order mark first; read as Windows-1252 it would become part of
    // the first line and hide its first item.
    static const std::string kBom = "\xEF\xBB\xBF";
    if (bytes.compare(0, kBom.size(), kBom) != 0) return Cp1252ToUtf8(bytes);
    const std::string rest = bytes.substr(kBom.size());
    return IstUtf8(rest) ? rest : Cp1252ToUtf8(rest);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) {
        if (cur.back() == '\r') cur.pop_back();
        lines.push_back(cur);
    }
    return lines;
}

std::vector<std::string> SplitPastedLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;) {
        const size_t tab = line.find('\t', pos);
        fields.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
        if (tab == std::string::npos) return fields;
        pos = tab + 1;
    }
}

std::string FileNameOnly(const std::string& name) {
    const size_t cut = name.find_last_of("\\/");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

std::string OrdnerVon(const std::string& pfad) {
    const size_t cut = pfad.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : pfad.substr(0, cut + 1);
}

}  // namespace mixtherm
