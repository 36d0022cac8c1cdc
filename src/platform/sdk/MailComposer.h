// Opens the desktop's mail program with a message ready to send, through a mailto: link
// (Application::OpenURL). A link cannot carry an attachment: the body ends with a line naming
// the file for the player to attach by hand.
#pragma once

#include <string>

namespace engine::sdk {

struct MailMessage {
    std::string to;
    std::string subject;
    std::string body;
    std::string attachmentPath;  // may be empty
    std::string chooserTitle;    // the title of the app chooser where there is one
};

class MailComposer {
public:
    // The mailto: link for `message`, with subject and body percent-encoded.
    static std::string Link(const MailMessage& message);
    // False when the address is empty or holds characters a link must not carry, or when
    // nothing opened the link.
    static bool Compose(const MailMessage& message);
};

}  // namespace engine::sdk
