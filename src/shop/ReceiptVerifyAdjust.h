// Reports each purchase the player started to the attribution service's purchase-verification
// endpoint (receipt, revenue, device and attribution ids), so that revenue is checked and
// attributed on the server side. It never holds a purchase back: the answer is "valid" at once,
// the POST runs over the frames that follow, and the server's reply is only logged. Restores
// and purchases handed over in a later run are not reported.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shop/IInAppPurchaseService.h"
#include "shop/IReceiptVerifyService.h"

namespace engine {
struct WebResponse;
}

namespace Kavro {

// Everything a report carries besides the receipt, gathered when the purchase arrives.
struct ReceiptReportContext {
    std::string url;  // empty: nothing is sent
    std::string idfa;
    std::string eventToken;
    std::string appToken;
    std::string adid;
    std::string deviceModel;
    std::string os;
    std::string ipAddress;
    std::optional<LocalizePriceInfo> price;  // none: revenue 0 in "USD"
    std::string createdAt;                   // ISO 8601 UTC
};

class ReceiptVerifyAdjust : public IReceiptVerifyService {
public:
    // Where the context comes from; by default the services hub, the attribution SDK, the
    // purchase service and the device (FromServices).
    std::function<ReceiptReportContext(const std::string& productId)> context;
    double timeoutSeconds = 10.0;
    // The reply is read up to this size; beyond it the request fails and is logged.
    size_t maxReplyBytes = 64 * 1024;

    void CheckReceipt(const PurchasedProduct& product, bool startedByPlayer,
                      std::function<void(bool)> callback) override;

    // The request body: the receipt's Google Play fields, then the attribution fields.
    static std::string BuildBody(const PurchasedProduct& product, const ReceiptReportContext& c);
    // The body with the purchase token, the signature and the advertising id masked, for the
    // log: those let anyone replay or track the purchase.
    static std::string MaskedForLog(const std::string& body);
    static ReceiptReportContext FromServices(const std::string& productId);

private:
    static void OnReply(const std::string& productId, const engine::WebResponse& reply);
};

}  // namespace Kavro
