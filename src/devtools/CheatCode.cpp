// The developer menu's entries, gesture, gate and state.
#include "devtools/CheatCode.h"

#include <algorithm>
#include <cctype>

#include "devtools/CheatCodeSettings.h"
#include "devtools/CornerGesture.h"
#include "devtools/DailyCode.h"
#include "devtools/DeviceAllowlist.h"
#include "devtools/GoogleSheetToCSV.h"
#include "framework/ModuleController.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/devui/ImGuiLayer.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/text/AsciiCase.h"
#include "platform/time/Clock.h"

namespace _KavroModules {

namespace {

// Keeps the list of developer menu commands and decides when the menu shows. Commands are shared
// entries identified by their button text, and those pressed during drawing wait in a queue that
// Update empties. Pointer releases that count for the corner gesture open the code screen, or the
// menu itself in the editor or once access was granted; from the code screen, the day's code or a
// listed device id leads on to the menu. SetCheatCodeState makes each such switch, sets game input
// and tells listeners. Awake must come first, as it loads the settings, adds the built-in commands
// and registers the panel.
std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

void CheatCode::ResetStatics() {}

// The button text is the identity within the list, so an entry with the same text is dropped first
// and the new one goes to the end. The returned reference points into a shared object, not into
// the vector, so it stays valid while the list grows.
CheatCode::CheatCodeParam& CheatCode::AddCheatCode(CheatCodeType type,
                                                   const std::string& buttonText) {
    RemoveCheatCodeButtonByName(buttonText);
    auto entry = std::make_shared<CheatCodeParam>();
    entry->type = type;
    entry->buttonText = buttonText;
    m_CheatCodeParamList.push_back(entry);
    return *entry;
}

CheatCode::CheatCodeParam& CheatCode::AddCheatCodeButton(
    const std::string& text, std::function<void(CheatCodeParam&)> onClick) {
    CheatCodeParam& p = AddCheatCode(CheatCodeType::Button, text);
    p.action = std::move(onClick);
    return p;
}

CheatCode::CheatCodeParam& CheatCode::AddCheatCodeButtonWithInput(
    const std::string& text, std::function<void(CheatCodeParam&)> onClick,
    std::vector<InputParam> inputParams) {
    CheatCodeParam& p = AddCheatCode(CheatCodeType::ButtonWithInputText, text);
    p.action = std::move(onClick);
    p.inputParams = std::move(inputParams);
    return p;
}

CheatCode::CheatCodeParam& CheatCode::AddCheatCodeButtonWithDropdown(
    const std::string& text, std::function<void(CheatCodeParam&)> onClick,
    std::vector<std::string> options, int defaultValue) {
    CheatCodeParam& p = AddCheatCode(CheatCodeType::ButtonWithDropdown, text);
    p.action = std::move(onClick);
    p.dropdownParam.options = std::move(options);
    // The index is kept within the options: with three of them a default of 5 becomes 2. With
    // none, the inner max keeps the upper bound at 0, since clamp needs its bounds in order.
    p.dropdownParam.value =
        std::clamp(defaultValue, 0, std::max(0, int(p.dropdownParam.options.size()) - 1));
    return p;
}

void CheatCode::RemoveCheatCodeButtonByName(const std::string& text) {
    std::erase_if(m_CheatCodeParamList, [&](const Entry& e) { return e->buttonText == text; });
}

CheatCode::CheatCodeParam* CheatCode::GetCheatCodeParam(const std::string& text) {
    for (const Entry& e : m_CheatCodeParamList)
        if (e->buttonText == text) return e.get();
    return nullptr;
}

void CheatCode::AddCheatCodeFromObject(const std::string& className,
                                       std::vector<ObjectField> fields,
                                       std::function<void()> onChange) {
    const std::string toggleText = "Toggle " + className + " Params";
    const std::string prefix = className + "/";
    // Adding again (every time the menu opens) replaces the group, whether it shows or is
    // hidden, instead of leaving a stale copy of each entry behind.
    const bool wasHidden = dictionaryCheatCodeFromObject.count(className) > 0;
    // The toggle is matched by its beginning because its text gains ": True" or ": False" once
    // pressed. The slash in the other prefix keeps out classes whose names merely begin the same
    // way.
    std::erase_if(m_CheatCodeParamList, [&](const Entry& e) {
        return StartsWith(e->buttonText, toggleText) || StartsWith(e->buttonText, prefix);
    });
    dictionaryCheatCodeFromObject.erase(className);

    CheatCodeParam& toggle = AddCheatCodeButton(toggleText, nullptr);
    // A class name present in the dictionary means its entries are hidden. The first press moves
    // them there from the list and the next one moves them back, to the end of the list and not to
    // their former places.
    toggle.action = [this, className, prefix](CheatCodeParam& self) {
        auto hidden = dictionaryCheatCodeFromObject.find(className);
        if (hidden == dictionaryCheatCodeFromObject.end()) {
            std::vector<Entry> moved;
            std::erase_if(m_CheatCodeParamList, [&](const Entry& e) {
                if (!StartsWith(e->buttonText, prefix)) return false;
                moved.push_back(e);
                return true;
            });
            dictionaryCheatCodeFromObject[className] = std::move(moved);
            self.buttonText = "Toggle " + className + " Params: False";
        } else {
            for (Entry& e : hidden->second) m_CheatCodeParamList.push_back(std::move(e));
            dictionaryCheatCodeFromObject.erase(hidden);
            self.buttonText = "Toggle " + className + " Params: True";
        }
    };

    for (ObjectField& field : fields) {
        // Read before the field is moved away on the next line. The type of this value decides
        // between a flip button and a text input.
        const ObjectField::Value now = field.get();
        // Held by shared pointer because the action outlives this loop, and copies of a
        // std::function must work on the same field.
        auto shared = std::make_shared<ObjectField>(std::move(field));
        if (std::holds_alternative<bool>(now)) {
            CheatCodeParam& p = AddCheatCodeButton(
                className + "/" + shared->name + ": " + ObjectField::Format(now), nullptr);
            p.action = [shared, className, onChange](CheatCodeParam& self) {
                // Read again at each press, since the record may have changed after the button was
                // made.
                const ObjectField::Value v = shared->get();
                const bool flipped = !std::get<bool>(v);
                if (!shared->set(flipped)) {
                    self.message = "the record is gone";
                    return;
                }
                self.message.clear();
                // The label carries the value, so a flip also changes the text by which Press
                // finds this entry.
                self.buttonText =
                    className + "/" + shared->name + ": " + ObjectField::Format(flipped);
                if (onChange) onChange();
            };
        } else {
            CheatCodeParam& p = AddCheatCodeButtonWithInput(className + "/" + shared->name, nullptr,
                                                            {{"", ObjectField::Format(now)}});
            p.action = [shared, onChange](CheatCodeParam& self) {
                std::string error;
                const auto parsed =
                    ObjectField::Parse(shared->get(), self.inputParams.at(0).value, error);
                // On a parse error the typed text stays in place for correction and the record is
                // not touched.
                if (!parsed) {
                    self.message = error;
                    return;
                }
                if (!shared->set(*parsed)) {
                    self.message = "the record is gone";
                    return;
                }
                self.message.clear();
                // Shows the value as Format writes it, which may differ from what was typed.
                self.inputParams[0].value = ObjectField::Format(*parsed);
                if (onChange) onChange();
            };
        }
    }
    // The fresh entries were added as visible and the dictionary record was erased above, so one
    // run of the toggle hides them again.
    if (wasHidden) toggle.action(toggle);
}

// Matches the search text anywhere in the button text, ignoring ASCII case. The copied pointers
// let a caller walk the result while commands add or remove entries.
std::vector<CheatCode::Entry> CheatCode::VisibleEntries() const {
    if (m_InputSearchString.empty()) return m_CheatCodeParamList;
    const std::string needle = engine::AsciiCase::Lower(m_InputSearchString);
    std::vector<Entry> out;
    for (const Entry& e : m_CheatCodeParamList)
        if (engine::AsciiCase::Lower(e->buttonText).find(needle) != std::string::npos)
            out.push_back(e);
    return out;
}

bool CheatCode::Press(const std::string& text) {
    Entry entry;
    for (const Entry& e : m_CheatCodeParamList)
        if (e->buttonText == text) entry = e;
    if (!entry) return false;
    // The lambda holds its own reference to the entry, so a command may remove its own button, or
    // rebuild its whole group, while it runs.
    auto run = [entry] {
        if (entry->action) entry->action(*entry);
    };
    // A command may change the list being drawn, so during drawing it is queued for RunDeferred.
    if (m_Drawing)
        m_Deferred.push_back(run);
    else
        run();
    return true;
}

void CheatCode::RunDeferred() {
    // The queue is emptied before anything runs, so a command queued meanwhile waits for the next
    // call and does not disturb this loop.
    auto deferred = std::move(m_Deferred);
    m_Deferred.clear();
    for (auto& run : deferred) {
        // Caught per command, so that one failure does not drop the commands queued after it.
        try {
            run();
        } catch (const std::exception& e) {
            engine::Log::Write(engine::LogType::Exception,
                               std::string("developer menu command failed: ") + e.what(),
                               engine::SourceLocation::current());
        }
    }
}

void CheatCode::SetCheatCodeState(ShowCheatCodeState state) {
    m_ShowCheatCodeState = state;
    onCheatCodeStateChange.Invoke(state);
    if (state == ShowCheatCodeState::Hide) {
        if (setGameInputEnabled) setGameInputEnabled(true);
        onCheatCodeClose.Invoke();
    } else {
        haveOpenedCheatCode = true;
        // Done before the open event, so listeners find current values. This branch also serves
        // the code screen, so going from there to the menu raises the open event a second time.
        RefreshBuiltInValues();
        if (setGameInputEnabled) setGameInputEnabled(false);
        onCheatCodeOpen.Invoke();
    }
}

void CheatCode::OnPointerRelease(engine::Vector2 p) {
    // While the menu shows, its own buttons in the corners (the search field) are no gesture.
    if (m_ShowCheatCodeState == ShowCheatCodeState::ShowCheatCode) return;
    if (!CornerGesture::Counts(p, float(engine::Screen::width()), float(engine::Screen::height()),
                               topOffset, positionActivate)) {
        // One release that does not count starts the gesture over, so the taps must follow one
        // another without a miss.
        m_TestIndex = 0;
        return;
    }
    ++m_TestIndex;
    // Three releases are enough in the editor or once access was granted in this session;
    // otherwise it takes eight.
    const bool quick = m_HaveInputPassword || engine::Application::isEditor();
    if (m_TestIndex >= (quick ? 3 : 8)) {
        m_TestIndex = 0;
        if (requestDeviceId && (!deviceId || deviceId().empty())) requestDeviceId();
        if (quick) {
            SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
        } else {
            // The state must be set before the list is checked: a listed device moves straight on
            // to the menu, and the reverse order would put the code screen back over it.
            SetCheatCodeState(ShowCheatCodeState::ShowPasswordInput);
            CheckAllowlist();
        }
    } else if (!m_HaveInputPassword && m_ShowCheatCodeState != ShowCheatCodeState::Hide) {
        // A single counted release closes the code screen. It also counts as the first of a new
        // gesture, so seven more open the screen again.
        SetCheatCodeState(ShowCheatCodeState::Hide);
    }
}

std::string CheatCode::TodayCode() const {
    return DailyCode::For(engine::Clock::UtcNow(), settings ? settings->codeOffset : 0);
}

bool CheatCode::CheckPassword(const std::string& typed) {
    if (m_ShowCheatCodeState != ShowCheatCodeState::ShowPasswordInput) return false;
    // Only the typed side is trimmed and lowered, so the comparison relies on TodayCode giving
    // lower-case text.
    if (engine::AsciiCase::Lower(Trimmed(typed)) != TodayCode()) return false;
    GrantAccess();
    return true;
}

void CheatCode::GrantAccess() {
    m_HaveInputPassword = true;
    m_PasswordInputEditString.clear();
    SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
}

void CheatCode::CheckAllowlist() {
    if (engine::Application::isEditor() || !settings) return;
    const std::string id = deviceId ? deviceId() : std::string();
    const std::string folder =
        allowlistFolder.empty() ? engine::Application::streamingAssetsPath() : allowlistFolder;
    const std::string file = folder + "/" + settings->allowlistResource + ".json";
    m_PackagedList = DeviceAllowlist::LoadFile(file);
    // The packaged list is tried first, so a device found there needs no network request.
    if (Listed()) {
        GrantAccess();
        return;
    }
    auto* relay = Kavro::ModuleController::Module<GoogleSheetToCSV>(
        Kavro::ModuleController::googleSheetToCsv);
    if (!relay) relay = GetComponent<GoogleSheetToCSV>();
    // A remote list that has arrived is kept and not requested again; an empty or failed answer
    // allows another request the next time the code screen opens.
    if (!relay || relay->busy() || !settings->RelayConfigured() || !m_RemoteList.empty()) return;
    // The answer comes later, when the screen may already be closed or passed, so the state is
    // tested again before access is granted.
    relay->RequestIdfaList(*settings, [this](bool ok, const std::vector<std::string>& ids) {
        if (!ok) return;
        m_RemoteList = ids;
        // The id may still be unknown; Update looks again each frame while the screen shows.
        if (m_ShowCheatCodeState == ShowCheatCodeState::ShowPasswordInput && Listed())
            GrantAccess();
    });
}

bool CheatCode::Listed() const {
    const std::string id = deviceId ? deviceId() : std::string();
    return DeviceAllowlist::Contains(m_PackagedList, id) ||
           DeviceAllowlist::Contains(m_RemoteList, id);
}

void CheatCode::ScrollTo(const std::string& text) {
    m_ScrollTarget = text;
}

void CheatCode::Awake() {
    if (!settings) settings = CheatCodeSettings::Load();
    // A twenty-seventh of a portrait screen's width. A landscape window's logical screen is
    // far wider than any phone's: its portrait width (9/16 of the height) is used instead,
    // or five buttons would fill the screen.
    const int portraitWidth = std::min(engine::Screen::width(), engine::Screen::height() * 9 / 16);
    // The lower bound keeps the size above 0 when the width is under 27.
    m_FontSize = std::max(1, portraitWidth / 27);
    engine::devui::ImGuiLayer::set_fontSize(float(m_FontSize));
    AddBuiltInCommands();
    // Both callbacks use this object, so the panel must be removed before the object goes;
    // OnDestroy does that by the id kept here.
    m_Panel = engine::devui::ImGuiLayer::AddPanel(
        [this] {
            return m_ShowCheatCodeState != ShowCheatCodeState::Hide || m_ShowMediationDebugger;
        },
        [this] { DrawGUI(); });
}

void CheatCode::Update() {
    // Commands queued while drawing run first, so input below is judged by the state they leave.
    RunDeferred();
    const bool touchEnded = engine::Input::touchCount() > 0 &&
                            engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
    // Touch comes before the mouse, and at most one release is handled per frame, so a touch also
    // reported as a mouse button counts once.
    if (touchEnded)
        OnPointerRelease(engine::Input::GetTouch(0).position);
    else if (engine::Input::GetMouseButtonUp(0))
        OnPointerRelease(engine::Input::mousePosition());
    if (m_ShowCheatCodeState == ShowCheatCodeState::ShowPasswordInput) {
        // The device id may arrive after the screen opened.
        if (!CheckPassword(m_PasswordInputEditString) && Listed()) GrantAccess();
    }
}

void CheatCode::OnDestroy() {
    if (m_Panel) engine::devui::ImGuiLayer::RemovePanel(m_Panel);
    // Zero means no panel, so a repeated call removes nothing.
    m_Panel = 0;
}

}  // namespace _KavroModules
