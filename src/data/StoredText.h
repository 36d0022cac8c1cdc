// What a store holds under a key that should hold a record's text, before the text is read.
#pragma once

#include <string>

namespace Kavro {

struct StoredText {
    enum class State {
        Missing,     // nothing under the key
        Text,        // `text` (possibly empty)
        WrongType,   // a number where text belongs; `why` names it
        Unreadable,  // stored text that cannot be deciphered or fails its check; `why` says which
    };
    State state = State::Missing;
    std::string text;
    std::string why;
};

}  // namespace Kavro
