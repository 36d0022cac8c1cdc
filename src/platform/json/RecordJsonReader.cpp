// The tolerant reader of saved records: recursive descent over the text, one pass.
#include "platform/json/RecordJsonReader.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

namespace engine {

// Turns saved text into a Json tree and keeps as much of it as can be used. Read runs a Parser
// over the text; Document asks Value for the root, and Value, Object and Array call each other
// down the nesting, all moving one shared position forward. Faults come in two kinds. A value that
// is well formed but unusable is reported through Drop, comes back as nullopt and is left out by
// its container, while broken structure throws Broken, which Read turns into an error with no
// value.
RecordJsonReader::Result::Result() = default;
// Destroying the held value needs the complete Json type, which the nlohmann include above
// provides.
RecordJsonReader::Result::~Result() = default;
RecordJsonReader::Result::Result(Result&&) noexcept = default;
RecordJsonReader::Result& RecordJsonReader::Result::operator=(Result&&) noexcept = default;

namespace {

using Json = RecordJsonReader::Json;

// The text's structure is broken: nothing of it can be trusted.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Holds a view of the text and a reference to the caller's list of drops, so both must outlive it.
// m_Pos never passes the end of the text, and each parsing method leaves it just after what it
// consumed. One instance reads one document.
class Parser {
public:
    Parser(std::string_view text, std::vector<RecordJsonReader::Dropped>& dropped)
        : m_Text(text), m_Dropped(dropped) {}

    Json Document() {
        SkipSpace();
        std::optional<Json> root = Value(0);
        SkipSpace();
        // Checked before the root so that trailing text is reported as a structural fault even
        // when the root value was dropped.
        if (m_Pos != m_Text.size()) Fail("text after the end of the document");
        // A dropped root, such as a lone 1e999, leaves nothing to return, so it becomes an error;
        // its entry in the dropped list remains.
        if (!root) Fail("the document itself cannot be read");
        return std::move(*root);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw Broken(what + " at byte " + std::to_string(m_Pos));
    }

    bool AtEnd() const { return m_Pos >= m_Text.size(); }
    // The '\0' at the end matches none of the characters the parser looks for, so callers can
    // compare without testing for the end first. Code that must tell the end from a real zero byte
    // uses AtEnd.
    char Peek() const { return AtEnd() ? '\0' : m_Text[m_Pos]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++m_Pos;
    }

    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++m_Pos;
    }

    // Joins the open member names and list positions, as in "levels/2/id". The path is empty for
    // the document itself.
    std::string Path() const {
        std::string out;
        for (const std::string& part : m_Path) out += (out.empty() ? "" : "/") + part;
        return out;
    }

    // Takes the path as it stands now, so it must be called before the containers pop the part
    // that belongs to the value.
    void Drop(const char* reason) { m_Dropped.push_back({Path(), reason}); }

    // A value, or nullopt when it was well formed but cannot be used (then reported).
    std::optional<Json> Value(int depth) {
        switch (Peek()) {
            case '{':
                // The depth grows only here and for lists: the outermost container is level 1, and
                // strings and numbers add nothing.
                return Object(depth + 1);
            case '[':
                return Array(depth + 1);
            case '"': {
                std::string s;
                if (const char* bad = String(s)) {
                    Drop(bad);
                    return std::nullopt;
                }
                return Json(std::move(s));
            }
            case 't':
                return Literal("true", Json(true));
            case 'f':
                return Literal("false", Json(false));
            case 'n':
                return Literal("null", Json(nullptr));
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return Number();
                Fail("expected a value");
        }
    }

    Json Literal(std::string_view word, Json value) {
        // Near the end substr gives a shorter piece, so a cut-off "tru" fails the comparison
        // without reading past the text.
        if (m_Text.substr(m_Pos, word.size()) != word) Fail("expected a value");
        m_Pos += word.size();
        return value;
    }

    std::optional<Json> Object(int depth) {
        // Checked on entry, before any member is read, so that the recursion and its use of the
        // stack stay bounded whatever the text holds.
        if (depth > RecordJsonReader::kMaxDepth) Fail("nested deeper than 64 levels");
        Expect('{');
        Json out = Json::object();
        // Members are appended to the container directly, in file order; the index below does the
        // search for repeated names.
        auto& members = out.get_ref<Json::object_t&>();
        // Where each name went, so that a repeated name replaces in constant time.
        std::unordered_map<std::string, size_t> index;
        SkipSpace();
        if (Peek() == '}') {
            ++m_Pos;
            return out;
        }
        for (;;) {
            SkipSpace();
            // Also refuses a trailing comma: after the ',' in {"a": 1,} the loop comes back here
            // and finds '}'.
            if (Peek() != '"') Fail("expected a member name");
            std::string name;
            // An unreadable name does not stop the object. Its value still has to be parsed to
            // find where the next member begins.
            const char* badName = String(name);
            SkipSpace();
            Expect(':');
            SkipSpace();
            m_Path.push_back(badName ? "(unreadable name)" : name);
            std::optional<Json> value = Value(depth);
            // Reported only when the value itself was usable; otherwise the value has already been
            // reported under this same path, and one loss would be listed twice.
            if (badName && value) Drop(badName);
            m_Path.pop_back();
            if (value && !badName) {
                // The index stores positions, which stay valid when the members grow and move in
                // memory. It copies the name, so the original can still be moved into the member.
                // For {"a": 1, "b": 2, "a": 3} the second "a" finds position 0 and the result is a
                // = 3, b = 2 in that order. A repeat whose value was dropped never gets here, so
                // the earlier value stays.
                const auto [it, added] = index.try_emplace(name, members.size());
                if (added)
                    members.emplace_back(std::move(name), std::move(*value));
                else
                    (members.begin() + static_cast<std::ptrdiff_t>(it->second))->second =
                        std::move(*value);
            }
            SkipSpace();
            if (Peek() == ',') {
                ++m_Pos;
                continue;
            }
            Expect('}');
            return out;
        }
    }

    std::optional<Json> Array(int depth) {
        if (depth > RecordJsonReader::kMaxDepth) Fail("nested deeper than 64 levels");
        Expect('[');
        Json out = Json::array();
        SkipSpace();
        if (Peek() == ']') {
            ++m_Pos;
            return out;
        }
        for (size_t i = 0;; ++i) {
            SkipSpace();
            // The path uses the position in the text. Dropped elements leave no gap in the result,
            // so in [1, 1e999, 3] the drop is reported at 1 while the 3 ends up at index 1 of the
            // list.
            m_Path.push_back(std::to_string(i));
            std::optional<Json> value = Value(depth);
            m_Path.pop_back();
            if (value) out.push_back(std::move(*value));
            SkipSpace();
            // After a comma the loop expects another value, so [1,] fails in Value when it meets
            // the ']'.
            if (Peek() == ',') {
                ++m_Pos;
                continue;
            }
            Expect(']');
            return out;
        }
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Four hex digits after "\u"; -1 when they are not.
    int32_t Hex4() {
        // The subtraction cannot wrap because m_Pos is at most the size of the text.
        if (m_Text.size() - m_Pos < 4) return -1;
        int32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = HexDigit(m_Text[m_Pos + i]);
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        m_Pos += 4;
        return v;
    }

    // Picks the shortest form for the code point, with six bits in each following byte: 0xE9
    // becomes C3 A9 and 0x20AC becomes E2 82 AC. Surrogates must be combined or refused before the
    // call, since they are not checked here.
    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // The length of the well-formed UTF-8 sequence at `m_Pos`, or 0.
    size_t Utf8Length() const {
        const auto byte = [&](size_t i) {
            // Past the end this gives 0, which is no continuation byte, so a sequence cut off by
            // the end of the text counts as malformed.
            return m_Pos + i < m_Text.size() ? static_cast<unsigned char>(m_Text[m_Pos + i]) : 0u;
        };
        const auto cont = [&](size_t i) { return (byte(i) & 0xC0) == 0x80; };
        const unsigned b0 = byte(0);
        // The range starts at C2 because C0 and C1 could only begin overlong forms of ASCII.
        if (b0 >= 0xC2 && b0 <= 0xDF) return cont(1) ? 2 : 0;
        if (b0 >= 0xE0 && b0 <= 0xEF) {
            const unsigned b1 = byte(1);
            // After E0 a second byte below A0 would be an overlong form; after ED one above 9F
            // would encode a surrogate.
            if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F)) return 0;
            return cont(1) && cont(2) ? 3 : 0;
        }
        if (b0 >= 0xF0 && b0 <= 0xF4) {
            const unsigned b1 = byte(1);
            // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
            // 10FFFF, the last code point.
            if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F)) return 0;
            return cont(1) && cont(2) && cont(3) ? 4 : 0;
        }
        return 0;
    }

    // Reads a string up to its closing quote into `out`; the reason it cannot be used, or null.
    // A bad byte or escape spoils the string but not the text: the string still ends at its
    // closing quote.
    const char* String(std::string& out) {
        Expect('"');
        const char* bad = nullptr;
        for (;;) {
            if (AtEnd()) Fail("a string that never ends");
            const char c = m_Text[m_Pos];
            const auto u = static_cast<unsigned char>(c);
            if (c == '"') {
                ++m_Pos;
                return bad;
            }
            if (u < 0x20) {
                // Keeps the first reason found, here and at the other faults below. Reading goes
                // on so that m_Pos ends up after the closing quote.
                bad = bad ? bad : "a string with a raw control character";
                ++m_Pos;
            } else if (c == '\\') {
                ++m_Pos;
                if (AtEnd()) Fail("a string that never ends");
                // The escaped character is consumed together with its backslash, so an escaped
                // quote cannot end the string, even one that is already spoiled.
                const char e = m_Text[m_Pos++];
                switch (e) {
                    case '"':
                        out += '"';
                        break;
                    case '\\':
                        out += '\\';
                        break;
                    case '/':
                        out += '/';
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'n':
                        out += '\n';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'u': {
                        const int32_t hi = Hex4();
                        if (hi < 0) {
                            bad = bad ? bad : "a string with a bad \\u escape";
                        } else if (hi >= 0xD800 && hi <= 0xDBFF) {
                            int32_t lo = -1;
                            if (m_Text.substr(m_Pos, 2) == "\\u") {
                                m_Pos += 2;
                                lo = Hex4();
                            }
                            if (lo < 0xDC00 || lo > 0xDFFF)
                                bad = bad ? bad : "a string with a bad \\u escape";
                            else
                                AppendUtf8(out, 0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00));
                        } else if (hi >= 0xDC00 && hi <= 0xDFFF) {
                            bad = bad ? bad : "a string with a bad \\u escape";
                        } else {
                            AppendUtf8(out, static_cast<uint32_t>(hi));
                        }
                        break;
                    }
                    default:
                        bad = bad ? bad : "a string with a bad escape";
                }
            } else if (u < 0x80) {
                out += c;
                ++m_Pos;
            } else if (const size_t n = Utf8Length()) {
                out.append(m_Text.substr(m_Pos, n));
                m_Pos += n;
            } else {
                bad = bad ? bad : "a string that is not UTF-8";
                // Steps over a single byte, so that a quote right after a stray lead byte is still
                // recognised.
                ++m_Pos;
            }
        }
    }

    // Digits at `m_Pos`; their count.
    size_t Digits() {
        const size_t start = m_Pos;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++m_Pos;
        return m_Pos - start;
    }

    std::optional<Json> Number() {
        const size_t start = m_Pos;
        if (Peek() == '-') ++m_Pos;
        // A leading zero stands alone: in 01 the number ends after the 0, and the caller then
        // fails on the 1 as it finds neither a comma nor a closing bracket.
        if (Peek() == '0') {
            ++m_Pos;
        } else if (Digits() == 0) {
            Fail("expected a digit");
        }
        // Stays true only without a fraction or exponent, so 5 is kept as an integer while 5.0 and
        // 5e0 become doubles.
        bool whole = true;
        if (Peek() == '.') {
            ++m_Pos;
            if (Digits() == 0) Fail("expected a digit after the decimal point");
            whole = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_Pos;
            if (Peek() == '+' || Peek() == '-') ++m_Pos;
            if (Digits() == 0) Fail("expected a digit in the exponent");
            whole = false;
        }
        const std::string_view text = m_Text.substr(start, m_Pos - start);
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (whole) {
            // As other JSON readers do: unsigned when there is no sign, signed when there is.
            if (text.front() == '-') {
                int64_t v = 0;
                if (std::from_chars(first, last, v).ec == std::errc()) return Json(v);
            } else {
                // A whole number too big for its type falls through to the double below:
                // 18446744073709551615 still fits, while 18446744073709551616 is kept as an
                // approximate double.
                uint64_t v = 0;
                if (std::from_chars(first, last, v).ec == std::errc()) return Json(v);
            }
        }
        double d = 0;
        const auto [end, ec] = std::from_chars(first, last, d);
        if (ec == std::errc() && end == last && std::isfinite(d)) return Json(d);
        // from_chars reports the same error for too large and too small, so strtod is asked which
        // it was: 1e-400 comes back as a finite value at or near zero and is kept, 1e400 as
        // infinity and is dropped. The copy gives strtod the terminating zero that a view lacks.
        if (ec == std::errc::result_out_of_range) {
            // Too small to hold is as good as zero; too large cannot be used.
            const std::string copy(text);
            errno = 0;
            const double approx = std::strtod(copy.c_str(), nullptr);
            if (std::isfinite(approx)) return Json(approx);
        }
        Drop("a number out of range");
        return std::nullopt;
    }

    std::string_view m_Text;
    std::vector<RecordJsonReader::Dropped>& m_Dropped;
    std::vector<std::string> m_Path;
    size_t m_Pos = 0;
};

}  // namespace

// Reports broken text through the result instead of throwing. Only Broken is caught, so other
// exceptions, such as running out of memory, reach the caller.
RecordJsonReader::Result RecordJsonReader::Read(std::string_view text) {
    Result result;
    try {
        Parser parser(text, result.dropped);
        result.value = std::make_unique<Json>(parser.Document());
    } catch (const Broken& e) {
        // After a structural error there is no partial value, but the drops noted before that
        // point stay in the result beside the error text.
        result.value.reset();
        result.error = e.what();
    }
    return result;
}

}  // namespace engine
