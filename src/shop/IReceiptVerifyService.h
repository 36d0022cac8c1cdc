// Checks a purchase's receipt before the purchase is confirmed; the answer only feeds analytics.
#pragma once

#include <functional>
#include <string>

namespace Kavro {

struct PurchasedProduct {
    std::string id;
    std::string receipt;
};

class IReceiptVerifyService {
public:
    virtual ~IReceiptVerifyService() = default;
    // `isRestore` carries the service's "the player asked for it in this run" flag: true for a
    // purchase started by the player. The callback runs exactly once.
    virtual void CheckReceipt(const PurchasedProduct& product, bool isRestore,
                              std::function<void(bool)> callback) = 0;
};

// Used where no verification endpoint exists: every receipt is valid.
class ReceiptMock : public IReceiptVerifyService {
public:
    void CheckReceipt(const PurchasedProduct&, bool, std::function<void(bool)> callback) override {
        callback(true);
    }
};

}  // namespace Kavro
