// mailto: links.
#include "platform/sdk/MailComposer.h"

#include "platform/app/Application.h"
#include "platform/app/Log.h"

namespace engine::sdk {

namespace {

// Turns a message into a mailto: link and asks the application to open it. Compose first tests the
// address, because Link inserts it unencoded, then passes the link on and returns what OpenURL
// reports. Link percent-encodes the subject and body with Encode, after adding the attachment note
// to the body.
std::string Encode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(ch);
        } else {
            // Works byte by byte: a space (0x20) becomes %20, a line feed %0A, and a two-byte
            // UTF-8 character two such groups.
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// An address is put in the link as it is: refuse anything that could add a header or a
// second recipient.
bool IsPlainAddress(const std::string& a) {
    if (a.empty() || a.find('@') == std::string::npos) return false;
    for (const char ch : a) {
        const auto c = static_cast<unsigned char>(ch);
        // The first two tests refuse control characters, the space, DEL and every non-ASCII byte.
        if (c <= ' ' || c >= 0x7F || ch == '?' || ch == '&' || ch == ',' || ch == '%' ||
            ch == '#' || ch == '<' || ch == '>' || ch == '"')
            return false;
    }
    return true;
}

}  // namespace

std::string MailComposer::Link(const MailMessage& message) {
    std::string body = message.body;
    // Added before encoding, so the path and the line breaks are escaped with the rest.
    if (!message.attachmentPath.empty())
        body += "\n\n(Please attach this file: " + message.attachmentPath + ")\n";
    return "mailto:" + message.to + "?subject=" + Encode(message.subject) + "&body=" + Encode(body);
}

bool MailComposer::Compose(const MailMessage& message) {
    if (!IsPlainAddress(message.to)) {
        Log::Warning("mail: no usable support address");
        return false;
    }
    return Application::OpenURL(Link(message));
}

}  // namespace engine::sdk
