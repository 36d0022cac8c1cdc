// Reading the tutorial's sentences.
#include "tutorial/TutorialTexts.h"

#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"

namespace Kavro {

// Starts from the built-in sentences and lays the file's members over them one by one, so a
// partial file changes only what it names.
TutorialTexts TutorialTexts::Load(std::string_view name) {
    TutorialTexts texts;
    const engine::JsonAsset json = engine::JsonAsset::Open(name);
    auto read = [&json](std::string_view member, std::string& out) {
        std::string value;
        // Reading into a separate string keeps the default in `out` intact until a usable text has
        // been found.
        if (!json.Read(member, value)) return;
        if (value.empty()) {
            engine::Log::Warning(json.path() + ": " + std::string(member) +
                                 " is empty; the built-in sentence stays");
            return;
        }
        out = std::move(value);
    };
    // The names in quotes must match the file's members letter for letter; a mismatch leaves the
    // default.
    read("tutLevel_1", texts.tutLevel_1);
    read("tutDeckHelper", texts.tutDeckHelper);
    read("tutStrekBonus", texts.tutStrekBonus);
    read("tutGoldTileBonus", texts.tutGoldTileBonus);
    read("tutUndo", texts.tutUndo);
    read("woodenTitle", texts.woodenTitle);
    read("woodenText", texts.woodenText);
    read("breadTitle", texts.breadTitle);
    read("breadText", texts.breadText);
    read("continueLabel", texts.continueLabel);
    return texts;
}

}  // namespace Kavro
