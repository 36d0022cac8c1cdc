// Names of keys, for the driver and recorded input.
#include "platform/input/KeyCode.h"

#include <cstring>

namespace engine {

namespace {
// Translates key codes to names and back. Both directions search one table, then work out letters
// and digits as offsets from KeyCode::A and KeyCode::Alpha0, which relies on the enum keeping
// those runs consecutive. What neither step knows becomes KeyCode::None or "None".
struct Named {
    KeyCode key;
    const char* name;
};
constexpr Named kNames[] = {
    {KeyCode::Escape, "Escape"},   {KeyCode::Return, "Return"},
    {KeyCode::Space, "Space"},     {KeyCode::Backspace, "Backspace"},
    {KeyCode::Delete, "Delete"},   {KeyCode::Tab, "Tab"},
    {KeyCode::LeftArrow, "Left"},  {KeyCode::RightArrow, "Right"},
    {KeyCode::UpArrow, "Up"},      {KeyCode::DownArrow, "Down"},
    {KeyCode::Home, "Home"},       {KeyCode::End, "End"},
    {KeyCode::F1, "F1"},           {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},           {KeyCode::F12, "F12"},
    {KeyCode::LeftShift, "Shift"}, {KeyCode::LeftControl, "Control"},
    {KeyCode::Slash, "Slash"},
};
}  // namespace

// Table names must match exactly, while single letters work in either case: "c" and "C" both give
// KeyCode::A + 2. The aliases run one way: "Enter" gives Return, which KeyCodeName calls "Return".
KeyCode KeyCodeFromName(const char* name) {
    if (!name) return KeyCode::None;
    if (std::strcmp(name, "Enter") == 0) return KeyCode::Return;
    if (std::strcmp(name, "?") == 0 || std::strcmp(name, "/") == 0) return KeyCode::Slash;
    for (const auto& n : kNames)
        if (std::strcmp(n.name, name) == 0) return n.key;
    if (std::strlen(name) == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= 'a' && c <= 'z')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    return KeyCode::None;
}

// The result points to a string literal, so callers may keep it and must not free it.
const char* KeyCodeName(KeyCode key) {
    for (const auto& n : kNames)
        if (n.key == key) return n.name;
    static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                           "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                           "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z))
        return kLetters[k - static_cast<int>(KeyCode::A)];
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9))
        return kDigits[k - static_cast<int>(KeyCode::Alpha0)];
    // "None" is not in the table, so KeyCodeFromName turns it back into KeyCode::None.
    return "None";
}

}  // namespace engine
