// What the driver reports about the developer menu, its readout and its log viewer, and
// where it taps to press a menu entry (points from the top left, like the driver's).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/math/Rect.h"

namespace _KavroModules {
class CheatCode;
class LogReporter;
}  // namespace _KavroModules

namespace app {

class CheatReport {
public:
    // The scene's menu and viewer (null before the scene has them).
    static _KavroModules::CheatCode* Menu();
    static _KavroModules::LogReporter* Viewer();

    // The answer of `cheat`: state, whether the gate granted it, the search text, every entry
    // in list order (kind, inputs, dropdown, why its last press failed, whether the search
    // shows it, and where it was drawn), the password screen's field and button, the readout.
    static nlohmann::ordered_json Describe(_KavroModules::CheatCode& menu);
    // The answer of `log`: counts by kind, the filter, the filtered lines (the last `limit`
    // of them, each with its index), the picked line and the clipboard.
    static nlohmann::ordered_json DescribeLog(_KavroModules::LogReporter& viewer, size_t limit);

    static nlohmann::ordered_json RectJson(const engine::Rect& r);
    // The rectangle an entry's button was last drawn at; empty when it was not on screen.
    static engine::Rect EntryButton(const _KavroModules::CheatCode& menu, const std::string& text);
};

}  // namespace app
