// The testers' hidden developer menu: a corner tap gesture opens it, a gate (the packaged
// allowlist, the spreadsheet relay, or the day's code typed on the password screen) grants
// it, and it lists commands as buttons, buttons with inputs and buttons with a dropdown,
// drawn in immediate mode over the game (CheatCodeView). Game commands are added by
// CheatCodeController; the built-in ones here.
//
// It is a tester's convenience, not a lock: the day's code can be worked out by anyone who
// reads the code. Only the commands that end the process or raise failures on purpose are
// held back when the menu was opened without the gate.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devtools/ObjectField.h"
#include "framework/IModule.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/math/Rect.h"

namespace _KavroModules {

struct CheatCodeSettings;
class GoogleSheetToCSV;

class CheatCode : public engine::Behaviour, public Kavro::IModule {
public:
    enum class PositionActivate { TopLeft = 1, TopRight = 2, BotLeft = 4, BotRight = 8 };
    enum class ShowCheatCodeState { Hide = 0, ShowPasswordInput = 1, ShowCheatCode = 2 };
    enum class CheatCodeType { Button = 0, ButtonWithInputText = 1, ButtonWithDropdown = 2 };
    enum class CheatCodeExceptionType { Exception = 0, OutOfRange = 1, Null = 2 };

    struct InputParam {
        std::string label;
        std::string value;
    };
    struct DropdownParam {
        std::vector<std::string> options;
        int value = 0;
        bool isShowOption = false;
        engine::Rect rect;  // where it was last drawn (top-left based)
        std::string selected() const {
            return value >= 0 && value < int(options.size()) ? options[size_t(value)] : "";
        }
    };
    struct CheatCodeParam {
        CheatCodeType type = CheatCodeType::Button;
        std::string buttonText;
        std::function<void(CheatCodeParam&)> action;
        std::vector<InputParam> inputParams;
        DropdownParam dropdownParam;
        // Why the last press changed nothing (a value that does not parse); empty otherwise.
        std::string message;
    };
    using Entry = std::shared_ptr<CheatCodeParam>;

    Kind ModuleKind() const override { return Kind::CheatCode; }

    // Bit mask of PositionActivate: the corners that count for the gesture.
    int positionActivate = 6;
    // Share of the screen height kept free at the top (the readout and log viewer too).
    float topOffset = 0;
    // Set by the scene; loaded from assets when left empty.
    std::shared_ptr<CheatCodeSettings> settings;
    // Where the packaged allowlist lies; empty for the game's assets folder.
    std::string allowlistFolder;

    engine::Event<> onCheatCodeOpen;
    engine::Event<> onCheatCodeClose;
    engine::Event<ShowCheatCodeState> onCheatCodeStateChange;
    bool haveOpenedCheatCode = false;

    // The advertising id of this device, asked for when the menu opens (the services hub
    // answers it; tests set it). Empty while unknown.
    std::function<std::string()> deviceId;
    std::function<void()> requestDeviceId;
    // Turns the game's UI input off while the menu shows (the scene wires the event system).
    std::function<void(bool)> setGameInputEnabled;

    // Entries.
    CheatCodeParam& AddCheatCode(CheatCodeType type, const std::string& buttonText);
    CheatCodeParam& AddCheatCodeButton(const std::string& text,
                                       std::function<void(CheatCodeParam&)> onClick);
    CheatCodeParam& AddCheatCodeButtonWithInput(const std::string& text,
                                                std::function<void(CheatCodeParam&)> onClick,
                                                std::vector<InputParam> inputParams);
    CheatCodeParam& AddCheatCodeButtonWithDropdown(const std::string& text,
                                                   std::function<void(CheatCodeParam&)> onClick,
                                                   std::vector<std::string> options,
                                                   int defaultValue = 0);
    void RemoveCheatCodeButtonByName(const std::string& text);
    CheatCodeParam* GetCheatCodeParam(const std::string& text);
    const std::vector<Entry>& entries() const { return m_CheatCodeParamList; }
    // The field editor: a toggle button and one entry per field (see CheatCode.cpp).
    void AddCheatCodeFromObject(const std::string& className, std::vector<ObjectField> fields,
                                std::function<void()> onChange);
    // Entries whose text contains the search text, case-insensitively (all when it is empty).
    std::vector<Entry> VisibleEntries() const;
    // Presses an entry as its button would: runs its action (deferred to after the drawing
    // when called from it). False for an unknown text.
    bool Press(const std::string& text);

    // Deletes every stored preference and quits; the record is not saved on the way out.
    void ResetPlayerData();
    // Clears the player record only (the A/B assignment stays) and quits.
    void ResetPlayerDataWithoutChangeAb();

    // State.
    void SetCheatCodeState(ShowCheatCodeState state);
    ShowCheatCodeState state() const { return m_ShowCheatCodeState; }
    bool accessGranted() const { return m_HaveInputPassword; }
    int testIndex() const { return m_TestIndex; }
    // One release of the primary pointer at `p` (y from the bottom): the gesture's step.
    void OnPointerRelease(engine::Vector2 p);
    // The password screen's check: the typed text against the day's code.
    bool CheckPassword(const std::string& typed);
    // The day's code now (the engine clock's UTC day).
    std::string TodayCode() const;
    // The gate's remote and packaged checks against the device id; grants when it is listed.
    void CheckAllowlist();

    std::string& passwordText() { return m_PasswordInputEditString; }
    std::string& searchText() { return m_InputSearchString; }
    float& scrollY() { return m_ScrollY; }
    // Sets the scroll so that the entry is in view at the next frame.
    void ScrollTo(const std::string& text);

    // The menu's sizes, worked out once from the screen's (portrait) width.
    int FontSize() const { return m_FontSize; }
    float ButtonWidth() const { return 10.0f * float(m_FontSize); }
    float ButtonHeight() const { return 2.0f * float(m_FontSize); }

    // What the last drawn frame showed, for the driver and tests (top-left based points).
    struct Shown {
        std::string text;
        engine::Rect button;
        std::vector<engine::Rect> inputs;
        engine::Rect dropdown;
        std::vector<engine::Rect> options;  // the open list's rows on screen
    };
    struct ShownFrame {
        std::vector<Shown> entries;
        engine::Rect close, search, passwordField, send, scrollView, debuggerClose;
    };
    const ShownFrame& shown() const { return m_Shown; }
    bool mediationDebuggerShown() const { return m_ShowMediationDebugger; }

    // The drawing (CheatCodeDraw.cpp), inside the overlay layer's frame; presses run at the
    // next Update.
    void DrawGUI();

    // Process-wide facts tests reset.
    static void ResetStatics();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddBuiltInCommands();
    // Inputs whose default is a live value, read again each time the menu opens.
    void RefreshBuiltInValues();
    void GrantAccess();
    void DrawPassword();
    void DrawMenu();
    void DrawMediationDebugger();
    void RunDeferred();
    bool Listed() const;

    int m_TestIndex = 0;
    bool m_HaveInputPassword = false;
    ShowCheatCodeState m_ShowCheatCodeState = ShowCheatCodeState::Hide;
    std::vector<Entry> m_CheatCodeParamList;
    std::map<std::string, std::vector<Entry>> dictionaryCheatCodeFromObject;
    std::string m_PasswordInputEditString;
    std::string m_InputSearchString;
    float m_ScrollY = 0;
    std::string m_ScrollTarget;
    int m_FontSize = 40;
    int m_Panel = 0;
    bool m_Drawing = false;
    std::vector<std::function<void()>> m_Deferred;
    std::vector<std::string> m_PackagedList;
    std::vector<std::string> m_RemoteList;
    ShownFrame m_Shown;
    bool m_ShowMediationDebugger = false;
};

}  // namespace _KavroModules
