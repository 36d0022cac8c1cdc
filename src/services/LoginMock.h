// The login placeholder: always logged in, as "Cheater".
#pragma once

#include "services/ILoginService.h"

namespace Kavro {

// Answers account queries with fixed values and runs a given callback before the call returns. It
// holds no state, so IsLoggedIn stays true even after LogOut.
class LoginMock : public ILoginService {
public:
    void Login(Callback callback) override {
        if (callback) callback(true);
    }
    void SubmitName(const std::string&, Callback callback) override {
        if (callback) callback(true);
    }
    // Reports false although GetUserName returns a name, so callers take their no-server-name
    // path.
    void IsHaveServerName(Callback callback) override {
        if (callback) callback(false);
    }
    std::string GetUserId() override { return "Cheater"; }
    std::string GetUserName() override { return "Cheater"; }
    bool IsLoggedIn() override { return true; }
    bool IsSubmitCountry() override { return true; }
    std::string GetCountry() override { return ""; }
    void SubmitCountry(const std::string&) override {}
    void LogOut() override {}
};

}  // namespace Kavro
