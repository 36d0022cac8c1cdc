// The house look of the screens: colours and the few kinds of widget every screen is built
// from, so that screens and popups match.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UINode.h"

namespace scene::look {

using engine::Color;
using engine::ui::UINode;

inline const Color kInk = Color::FromHex(0x3B2A14);
inline const Color kCream = Color::FromHex(0xFFF6E2);
inline const Color kCreamDark = Color::FromHex(0xF1DDB4);
inline const Color kBar = Color::FromHex(0x173A40);
inline const Color kGreen = Color::FromHex(0x55C75A);
inline const Color kYellow = Color::FromHex(0xFFC83D);
inline const Color kOrange = Color::FromHex(0xFF8A3D);
inline const Color kRed = Color::FromHex(0xE5493A);
inline const Color kBlue = Color::FromHex(0x3F8FE0);
inline const Color kWhite = Color::white();

// A sliced rounded panel.
UINode Panel(engine::Transform* parent, const std::string& name, Color top, Color bottom,
             Color outline);
// A full-screen dimming backdrop that also stops taps reaching what is behind it.
UINode Backdrop(engine::Transform* parent, const std::string& name, float alpha);
// A pill button with a bold label.
UINode PillButton(engine::Transform* parent, const std::string& name, const std::string& label,
                  Color colour, float width, float height);
// A round button showing an icon of the icon art.
UINode RoundButton(engine::Transform* parent, const std::string& name, const std::string& icon,
                   Color colour, float size);
// A red count badge at the top right of a button; returns its text.
UINode Badge(engine::Transform* button, const std::string& name);
UINode Icon(engine::Transform* parent, const std::string& name, const std::string& icon,
            float size);
// The same, of the home screen's icon art (buttons of home, its popups and offers); with
// `onDarkBar`, its variant for the dark bottom bar.
UINode HomeIcon(engine::Transform* parent, const std::string& name, const std::string& icon,
                float size, bool onDarkBar = false);
UINode Label(engine::Transform* parent, const std::string& name, const std::string& text,
             float size, Color colour, bool bold = true,
             engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);

}  // namespace scene::look
