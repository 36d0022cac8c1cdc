// The result an ad service hands to load and show callbacks, and its six shared values.
#pragma once

#include <string>

namespace Kavro {

class AdsEventArgs {
public:
    // `isSkip` is true unless given.
    AdsEventArgs(bool isSuccess, std::string message)
        : message(std::move(message)), isSuccess(isSuccess), isSkip(true) {}
    AdsEventArgs(bool isSuccess, std::string message, bool isSkip)
        : message(std::move(message)), isSuccess(isSuccess), isSkip(isSkip) {}

    std::string message;  // for logs only
    bool isSuccess;
    bool isSkip;

    static const AdsEventArgs FAIL;
    static const AdsEventArgs FAIL_NO_ID;
    static const AdsEventArgs FAIL_NOT_LOADED;
    static const AdsEventArgs DONE;
    static const AdsEventArgs DONE_SKIP;
    static const AdsEventArgs DONE_NO_SKIP;
};

}  // namespace Kavro
