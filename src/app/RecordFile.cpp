// Writing and reading recordings.
#include "app/RecordFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/app/Log.h"
#include "platform/crypto/Crypto.h"

namespace app {

using json = nlohmann::ordered_json;

namespace {

// Indexed by engine::TouchPhase when writing and searched for the index when reading, so the order
// must match that enum. The names themselves are stored in recordings; renaming one makes files
// that use the old name unreadable.
constexpr const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};

// The width is fixed at eight lowercase digits, so 255 becomes "000000ff". SumsLine joins sums
// without separators and relies on this width. The ninth byte of the buffer holds the terminator.
std::string Hex8(uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

// Takes exactly eight digits starting at `at` and ignores what follows, which lets Read step
// through one long string of sums. Capital letters are refused, matching what Hex8 writes. After a
// false result `out` may hold a partly built value.
bool ParseHex8(const std::string& s, size_t at, uint32_t& out) {
    if (at + 8 > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + 8; ++i) {
        const char c = s[i];
        const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (v < 0) return false;
        // Each digit moves the earlier ones up four bits: "1" then "f" gives 0x1, then 0x1f.
        out = (out << 4) | uint32_t(v);
    }
    return true;
}

// The sign is split off first so that the division and the remainder both work on a positive
// number: -330 gives 5 and 30, written "-05:30". The % 100 keeps the hours to two digits, so the
// text fits the buffer.
std::string Offset(int minutes) {
    char buf[8];
    const int m = minutes < 0 ? -minutes : minutes;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", minutes < 0 ? '-' : '+', m / 60 % 100, m % 60);
    return buf;
}

// Widening a float to the JSON number's double is exact, so a finite position reads back as the
// same float.
json Point(engine::Vector2 p) {
    return json::array({p.x, p.y});
}
// A missing element or a wrong type throws here, and Read turns that into an error naming the
// line.
engine::Vector2 ReadPoint(const json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

// The -1 keeps the value on a single line, which the format depends on, as Read splits the file at
// line ends. Invalid UTF-8 is replaced instead of throwing, so odd text input cannot break off a
// run that is being recorded.
std::string Dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A whole number member, however the file spells it; out-of-range text is refused by name
// rather than cut down to something else.
int64_t WholeNumber(const json& j, const char* key) {
    const json& v = j.at(key);
    // This test comes first because the library counts unsigned numbers as integers too. Without
    // it, 9223372036854775808 would pass the next test and wrap to a negative value.
    if (v.is_number_unsigned() &&
        v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        throw std::runtime_error(std::string(key) + " is out of range");
    // A number spelled 5.0 or 1e3 parses as floating point and is refused, as is an integer too
    // large for 64 bits.
    if (!v.is_number_integer())
        throw std::runtime_error(std::string(key) + " is not a whole number");
    return v.get<int64_t>();
}

// The clock a recording starts at or sets: a moment the clock can hold, or the file is refused.
ClockSetting ReadClock(const json& j) {
    ClockSetting clock;
    clock.utc = engine::DateTime(WholeNumber(j, "clockUtcTicks"), engine::DateTimeKind::Utc);
    // The offset is compared while still 64 bits wide. Narrowed first, a value such as 4294967296
    // could turn into 0 and pass.
    const int64_t offset = WholeNumber(j, "utcOffsetMinutes");
    if (offset < -ClockSetting::kMaxOffsetMinutes || offset > ClockSetting::kMaxOffsetMinutes)
        throw std::runtime_error("the clock's offset of " + std::to_string(offset) +
                                 " minutes is not one in use");
    clock.offsetMinutes = static_cast<int>(offset);
    if (!clock.InRange())
        throw std::runtime_error("the clock at " + std::to_string(clock.utc.Ticks()) +
                                 " ticks is outside the years 1 to 9999");
    return clock;
}

// The kind of event is told by which member is present, tested in a fixed order, so the first
// match wins. The member names mirror EventLine, and the two have to change together. Input events
// keep the default e.kind; the pause and clock branches set it. Bad data throws, and Read catches
// it.
RecordEvent ReadEvent(const json& j) {
    using engine::InputFeed;
    RecordEvent e;
    e.frame = WholeNumber(j, "f");
    if (e.frame < 0) throw std::runtime_error("negative frame");
    InputFeed& in = e.input;
    if (j.contains("move")) {
        in.kind = InputFeed::Kind::PointerMove;
        in.position = ReadPoint(j.at("move"));
    } else if (j.contains("button")) {
        in.kind = InputFeed::Kind::PointerButton;
        in.button = j.at("button").get<int>();
        in.down = j.at("down").get<bool>();
        in.position = ReadPoint(j.at("at"));
    } else if (j.contains("touch")) {
        in.kind = InputFeed::Kind::Touch;
        // For touches the `button` field carries the touch's number; EventLine writes it back from
        // the same field.
        in.button = j.at("touch").get<int>();
        const auto phase = j.at("phase").get<std::string>();
        const auto* it = std::find(std::begin(kPhases), std::end(kPhases), phase);
        if (it == std::end(kPhases)) throw std::runtime_error("unknown touch phase " + phase);
        // The position of the name in kPhases is the enum value: "Ended" is found at index 3 and
        // becomes phase 3.
        in.phase = static_cast<engine::TouchPhase>(it - std::begin(kPhases));
        in.position = ReadPoint(j.at("at"));
    } else if (j.contains("key")) {
        in.kind = InputFeed::Kind::Key;
        const auto name = j.at("key").get<std::string>();
        in.key = engine::KeyCodeFromName(name.c_str());
        // None is a key name in its own right and also the result for a name that is not known.
        // Comparing the text tells the two apart.
        if (in.key == engine::KeyCode::None && name != "None")
            throw std::runtime_error("unknown key " + name);
        in.down = j.at("down").get<bool>();
    } else if (j.contains("text")) {
        in.kind = InputFeed::Kind::Text;
        in.text = j.at("text").get<std::string>();
    } else if (j.contains("scroll")) {
        in.kind = InputFeed::Kind::Scroll;
        in.position = ReadPoint(j.at("scroll"));
    } else if (j.contains("pause")) {
        e.kind = RecordEvent::Kind::Pause;
        e.pause = j.at("pause").get<bool>();
    } else if (j.contains("clockUtcTicks")) {
        e.kind = RecordEvent::Kind::ClockSet;
        e.clock = ReadClock(j);
    } else if (j.contains("clockAdvance")) {
        e.kind = RecordEvent::Kind::ClockAdvance;
        e.advance = j.at("clockAdvance").get<double>();
        // The limit is the calendar's largest tick count in seconds, applied in both directions.
        // NaN needs the separate isfinite test, because its comparison with the limit is false and
        // would let it through.
        if (!std::isfinite(e.advance) ||
            std::fabs(e.advance) >
                static_cast<double>(engine::DateTime::MaxTicks) / engine::DateTime::TicksPerSecond)
            throw std::runtime_error("a clock move longer than the calendar");
    } else {
        throw std::runtime_error("not an event");
    }
    return e;
}

}  // namespace

std::string RecordFile::HeaderLine(const RecordHeader& h) {
    json files = json::object();
    // File contents can be arbitrary bytes, which a JSON string cannot hold, so they are stored as
    // base64.
    for (const auto& [path, bytes] : h.data.files)
        files[path] = engine::Crypto::Base64Encode(engine::Crypto::AsBytes(bytes));
    // The offset in minutes becomes ticks by way of seconds: 120 minutes are 7200 seconds. The
    // 60LL makes the whole product 64 bits wide; in 32 bits it could overflow.
    const engine::DateTime local =
        h.clock.utc.AddTicks(h.clock.offsetMinutes * 60LL * engine::DateTime::TicksPerSecond);
    // "clock" is there for people to read; ReadClock takes only the ticks and the offset. "format"
    // is written as kFormat whatever h.format says, since new sums are made the latest way.
    return Dump(
        {{"record", "domino"},
         {"format", kFormat},
         {"version", h.version},
         {"seed", h.seed},
         {"clock", engine::DateTime(local.Ticks()).ToIsoString() + Offset(h.clock.offsetMinutes)},
         {"clockUtcTicks", h.clock.utc.Ticks()},
         {"utcOffsetMinutes", h.clock.offsetMinutes},
         {"renderer", h.renderer},
         {"data", files}});
}

std::string RecordFile::EventLine(const RecordEvent& e) {
    using engine::InputFeed;
    json j = {{"f", e.frame}};
    const InputFeed& in = e.input;
    // Pauses and clock changes are complete after their own members and return here. Only Input
    // goes on to the second switch, as e.input holds nothing meaningful for the others.
    switch (e.kind) {
        case RecordEvent::Kind::Pause:
            j["pause"] = e.pause;
            return Dump(j);
        case RecordEvent::Kind::ClockSet:
            j["clockUtcTicks"] = e.clock.utc.Ticks();
            j["utcOffsetMinutes"] = e.clock.offsetMinutes;
            return Dump(j);
        case RecordEvent::Kind::ClockAdvance:
            j["clockAdvance"] = e.advance;
            return Dump(j);
        case RecordEvent::Kind::Input:
            break;
    }
    switch (in.kind) {
        case InputFeed::Kind::PointerMove:
            j["move"] = Point(in.position);
            break;
        case InputFeed::Kind::PointerButton:
            j["button"] = in.button;
            j["down"] = in.down;
            j["at"] = Point(in.position);
            break;
        case InputFeed::Kind::Touch:
            j["touch"] = in.button;
            // The phase is used as an index without a check, so kPhases must have a name for each
            // value that can be fed.
            j["phase"] = kPhases[static_cast<int>(in.phase)];
            j["at"] = Point(in.position);
            break;
        case InputFeed::Kind::Key:
            j["key"] = engine::KeyCodeName(in.key);
            j["down"] = in.down;
            break;
        case InputFeed::Kind::Text:
            j["text"] = in.text;
            break;
        case InputFeed::Kind::Scroll:
            j["scroll"] = Point(in.position);
            break;
    }
    return Dump(j);
}

// Only the first frame number is stored, so the sums must belong to consecutive frames. From frame
// 31, the sums 1 and 2 give "0000000100000002", which Read assigns to frames 31 and 32.
std::string RecordFile::SumsLine(int64_t firstFrame, const std::vector<uint32_t>& sums) {
    std::string hex;
    for (uint32_t s : sums) hex += Hex8(s);
    return Dump({{"from", firstFrame}, {"sums", hex}});
}

std::string RecordFile::EndLine(int64_t frames, uint32_t sum) {
    // Like an event this line has "f", but "end" marks it, and Read tests for that before it tries
    // ReadEvent.
    return Dump({{"f", frames}, {"end", true}, {"sum", Hex8(sum)}});
}

std::optional<RecordFile::Contents> RecordFile::Read(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open the recording " + path;
        return std::nullopt;
    }
    // All lines are collected before any is parsed, because the rule for a cut-off line needs to
    // know which one is last. Empty lines are skipped.
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(std::move(line));
    if (lines.empty()) {
        error = path + " is empty";
        return std::nullopt;
    }
    Contents c;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string where = path + ":" + std::to_string(n + 1) + ": ";
        try {
            const json j = json::parse(lines[n]);
            if (n == 0) {
                if (j.value("record", "") != "domino")
                    throw std::runtime_error("not a domino recording");
                const auto& format = j.at("format");
                // Older formats are accepted, and the number is kept in the header so that
                // Replayer can choose the matching checksum. The range is tested at 64 bits before
                // the value is read as an int.
                if (!format.is_number_integer() || format.get<int64_t>() < kOldestFormat ||
                    format.get<int64_t>() > kFormat)
                    throw std::runtime_error("format " + format.dump() + " is not supported");
                c.header.format = format.get<int>();
                c.header.version = j.value("version", "");
                c.header.seed = j.at("seed").get<uint32_t>();
                c.header.clock = ReadClock(j);
                c.header.renderer = j.value("renderer", "null");
                for (const auto& [file, text] : j.at("data").items()) {
                    const auto bytes = engine::Crypto::Base64Decode(text.get<std::string>());
                    // Bad data fails the whole read: this is the header line, which is never
                    // dropped as cut off.
                    if (!bytes)
                        throw std::runtime_error("the data file " + file + " is not base64");
                    c.header.data.files[file] = std::string(bytes->begin(), bytes->end());
                }
            } else if (j.contains("sums")) {
                const int64_t first = WholeNumber(j, "from");
                const auto hex = j.at("sums").get<std::string>();
                if (hex.size() % 8 != 0) throw std::runtime_error("checksums of uneven length");
                // Adding a frame index to `first` must not overflow. The length in characters is
                // eight times the number of sums, so this bound is stricter than needed and avoids
                // a division.
                if (first < 0 ||
                    first > std::numeric_limits<int64_t>::max() - static_cast<int64_t>(hex.size()))
                    throw std::runtime_error("checksums from a frame out of range");
                for (size_t i = 0; i < hex.size(); i += 8) {
                    uint32_t v = 0;
                    if (!ParseHex8(hex, i, v))
                        throw std::runtime_error("a checksum is not hexadecimal");
                    // Every eight characters advance one frame: with `first` at 31, i = 16 is
                    // frame 33. A frame listed twice keeps the later sum.
                    c.sums[first + static_cast<int64_t>(i / 8)] = v;
                }
            } else if (j.contains("end")) {
                c.endFrame = WholeNumber(j, "f");
                if (*c.endFrame < 0) throw std::runtime_error("negative frame");
                if (!ParseHex8(j.at("sum").get<std::string>(), 0, c.endSum))
                    throw std::runtime_error("the final checksum is not hexadecimal");
            } else {
                RecordEvent e = ReadEvent(j);
                // Several events may share a frame, but the numbers may not go down: Replayer
                // walks the list once from front to back, so a misplaced event would be fed at the
                // wrong time.
                if (!c.events.empty() && e.frame < c.events.back().frame)
                    throw std::runtime_error("an event earlier than the one before it");
                c.events.push_back(std::move(e));
            }
        } catch (const std::exception& ex) {
            // Only the last line may be broken: of 10 lines, that is n = 9. The header is excluded
            // even when it is the only line, since nothing can be played without it. An error on
            // an earlier line fails the read.
            if (n > 0 && n + 1 == lines.size()) {
                engine::Log::Warning(where + "dropping a cut-off last line (" + ex.what() + ")");
                break;
            }
            error = where + ex.what();
            return std::nullopt;
        }
    }
    return c;
}

}  // namespace app
