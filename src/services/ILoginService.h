// The player-account service.
#pragma once

#include <functional>
#include <string>

namespace Kavro {

// Interface for logging a player in and for submitting and reading back a name and country. Login
// and the two name calls report through a bool callback, while the remaining calls return
// directly.
class ILoginService {
public:
    using Callback = std::function<void(bool)>;
    virtual ~ILoginService() = default;
    virtual void Login(Callback callback) = 0;
    virtual void SubmitName(const std::string& name, Callback callback) = 0;
    virtual void IsHaveServerName(Callback callback) = 0;
    virtual std::string GetUserId() = 0;
    virtual std::string GetUserName() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual bool IsSubmitCountry() = 0;
    virtual std::string GetCountry() = 0;
    virtual void SubmitCountry(const std::string& country) = 0;
    virtual void LogOut() = 0;
};

}  // namespace Kavro
