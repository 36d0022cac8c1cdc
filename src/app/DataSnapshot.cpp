// Capturing and restoring the data folder's files.
#include "app/DataSnapshot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {

namespace fs = std::filesystem;

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string DataSnapshot::EncodeBase64(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) |
                           (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
    }
    if (const size_t rest = bytes.size() - i; rest > 0) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool DataSnapshot::DecodeBase64(const std::string& text, std::string& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (pad == 1 && text[i + 2] == '=') return false;
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const int s = k >= 4 - pad ? 0 : Sextet(text[i + k]);
            if (s < 0) return false;
            v = (v << 6) | uint32_t(s);
        }
        bytes += char((v >> 16) & 0xFF);
        if (pad < 2) bytes += char((v >> 8) & 0xFF);
        if (pad < 1) bytes += char(v & 0xFF);
    }
    return true;
}

bool DataSnapshot::IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return path.back() != '/';
}

DataSnapshot DataSnapshot::Capture(const std::string& folder, size_t maxBytes,
                                   std::string& warning) {
    DataSnapshot snap;
    std::error_code ec;
    size_t total = 0;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        total += static_cast<size_t>(it->file_size(ec));
        if (total > maxBytes) {
            warning = "the data folder " + folder + " holds more than " + std::to_string(maxBytes) +
                      " bytes: it is not kept in the recording, and its replay starts without it";
            return {};
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        snap.files[fs::relative(it->path(), folder, ec).generic_string()] = bytes.str();
    }
    if (ec && ec != std::errc::no_such_file_or_directory)
        warning = "cannot read the data folder " + folder + ": " + ec.message();
    return snap;
}

bool DataSnapshot::Restore(const std::string& folder, std::string& error) const {
    for (const auto& [relative, bytes] : files) {
        if (!IsSafeRelativePath(relative)) {
            error = "refusing to write \"" + relative + "\" outside the data folder";
            return false;
        }
    }
    for (const auto& [relative, bytes] : files) {
        const fs::path target = fs::path(folder) / relative;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + target.string();
            return false;
        }
    }
    return true;
}

}  // namespace app
