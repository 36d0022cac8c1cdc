// The hub's support mail and privacy link.
#include <fstream>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "services/ServicesController.h"

namespace Kavro {

namespace {

// A mailto: part with everything but unreserved characters percent-encoded.
std::string Encode(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

void ServicesController::SendEmail() {
    const std::string path = engine::Application::persistentDataPath() + "/log.txt";
    {
        std::ofstream file(path, std::ios::trunc);
        file << "IDFA:\n\nLog:\n";
        if (!file) engine::Log::Warning("Log file is in use");
    }
    const std::string product = engine::Application::productName();
    const std::string subject = product + " IOS Support";
    const std::string body = product + " version: " + engine::Application::version() +
                             "\n\nHello, \n\n\n(Please attach the file " + path + ")\n";
    engine::Application::OpenURL("mailto:" + emailSupport + "?subject=" + Encode(subject) +
                                 "&body=" + Encode(body));
}

void ServicesController::OpenPrivacyPolicyURL() {
    if (privacyPolicy.find_first_not_of(" \t") == std::string::npos) return;
    engine::Application::OpenURL(privacyPolicy);
}

}  // namespace Kavro
