// The purchase report to the attribution service's verification endpoint.
#include "shop/ReceiptVerifyAdjust.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "framework/Controllers.h"
#include "platform/app/Application.h"
#include "platform/app/DeviceInfo.h"
#include "platform/app/Log.h"
#include "platform/sdk/AdjustSdk.h"
#include "platform/sdk/AdvertisingIdClient.h"
#include "platform/time/Clock.h"
#include "platform/web/WebRequest.h"
#include "services/AdjustAnalyticModule.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "shop/InAppPurchaseController.h"

namespace Kavro {

namespace {

using nlohmann::ordered_json;

// Reports a purchase the player has just made to a verification endpoint and logs the reply.
// CheckReceipt gathers the context from the services or from a supplied hook, BuildBody joins it
// with fields dug out of the store receipt, and a masked copy goes to the log before the request
// is sent. The reply reaches OnReply, which only logs, so the outcome given to the caller does not
// depend on it. Missing or malformed data leads to empty or default fields, not to a stop.
constexpr size_t kLoggedReplyChars = 512;

// Store receipts nest JSON as text; some stores send the objects themselves.
ordered_json Nested(const ordered_json& parent, const char* key) {
    // An object comes back in every case, empty if the key is absent or unusable, so calls can be
    // chained without checks between them.
    if (!parent.is_object() || !parent.contains(key)) return ordered_json::object();
    const ordered_json& v = parent.at(key);
    if (v.is_object()) return v;
    if (v.is_string()) {
        // With exceptions turned off, text that is not JSON yields a discarded value, which fails
        // the is_object test and falls through to the empty object.
        ordered_json inner = ordered_json::parse(v.get<std::string>(), nullptr, false);
        if (inner.is_object()) return inner;
    }
    return ordered_json::object();
}

// A member that is missing or not a string gives an empty string, where a plain get would throw.
std::string Text(const ordered_json& o, const char* key) {
    if (o.is_object() && o.contains(key) && o.at(key).is_string())
        return o.at(key).get<std::string>();
    return {};
}

// The store writes thousands with commas ("1,234.50"); a plain parse would stop at the comma.
double Revenue(const std::optional<LocalizePriceInfo>& price) {
    if (!price) return 0.0;
    std::string digits;
    for (const char c : price->LocalPrice)
        if (c != ',') digits += c;
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // The whole text must be a number: "1,234.50" becomes 1234.5, but "12 USD" leaves a rest and
    // gives 0. The isfinite test is needed because strtod also accepts "inf" and "nan".
    if (digits.empty() || end != digits.c_str() + digits.size() || !std::isfinite(value) ||
        value < 0)
        return 0.0;
    return value;
}

// 512 bytes pass unchanged; a body of 600 is cut to its first 512, followed by "... (600 bytes)".
std::string Shortened(const std::string& body) {
    if (body.size() <= kLoggedReplyChars) return body;
    return body.substr(0, kLoggedReplyChars) + "... (" + std::to_string(body.size()) + " bytes)";
}

std::string MaskedToken(const std::string& value) {
    // An empty value stays empty, so the log shows that the field was missing. A 40-byte value
    // shows its first four bytes and "(40 characters)".
    if (value.empty()) return value;
    return value.substr(0, std::min<size_t>(4, value.size())) + "\xE2\x80\xA6 (" +
           std::to_string(value.size()) + " characters)";
}

}  // namespace

std::string ReceiptVerifyAdjust::BuildBody(const PurchasedProduct& product,
                                           const ReceiptReportContext& c) {
    // A receipt that cannot be parsed does not stop the report: the chain below then yields empty
    // objects and the receipt fields go out as empty strings.
    const ordered_json receipt = ordered_json::parse(product.receipt, nullptr, false);
    if (!receipt.is_object())
        engine::Log::Warning("Verify Adjust: the receipt of " + product.id +
                             " is not JSON; its fields are sent empty");
    // The receipt has three layers: the outer object, "Payload", and "json" inside that. The
    // signature sits beside "json" in the payload, so it is read from there and not from the
    // purchase.
    const ordered_json payload = Nested(receipt, "Payload");
    const ordered_json purchase = Nested(payload, "json");

    // Dumped to text below, so user_agent is sent as a string that holds JSON, not as a nested
    // object.
    ordered_json device = {{"deviceModel", c.deviceModel}, {"os", c.os}};
    // ordered_json keeps the members in the order written here. Without a price the report carries
    // revenue 0 and currency "USD".
    ordered_json body = {
        {"receipt",
         {{"packageName", Text(purchase, "packageName")},
          {"productId", Text(purchase, "productId")},
          {"purchaseToken", Text(purchase, "purchaseToken")},
          {"signature", Text(payload, "signature")}}},
        {"adjust",
         {{"idfa", c.idfa},
          {"event_token", c.eventToken},
          {"app_token", c.appToken},
          {"adid", c.adid},
          {"user_agent", device.dump()},
          {"environment", nullptr},
          {"s2s", 0},
          {"ip_address", c.ipAddress},
          {"created_at", c.createdAt},
          {"revenue", Revenue(c.price)},
          {"currency", c.price && !c.price->IsoCode.empty() ? c.price->IsoCode : "USD"},
          {"callback_params", nullptr},
          {"partner_params", nullptr}}}};
    return body.dump();
}

// Works on a parsed copy, so the body that is sent keeps its full values. A new sensitive field in
// BuildBody needs masking here as well, or it is logged in full.
std::string ReceiptVerifyAdjust::MaskedForLog(const std::string& body) {
    ordered_json j = ordered_json::parse(body, nullptr, false);
    // A fixed text is returned instead of the body, since fields that cannot be found cannot be
    // masked.
    if (!j.is_object()) return "(unreadable)";
    for (const char* key : {"purchaseToken", "signature"}) {
        // operator[] adds a null member when "receipt" is absent; the is_object test then skips
        // it.
        auto& r = j["receipt"];
        if (r.is_object() && r.contains(key) && r[key].is_string())
            r[key] = MaskedToken(r[key].get<std::string>());
    }
    auto& a = j["adjust"];
    if (a.is_object() && a.contains("idfa") && a["idfa"].is_string())
        a["idfa"] = engine::sdk::AdvertisingIdClient::Masked(a["idfa"].get<std::string>());
    return j.dump();
}

// Each source is optional: without the hub or its config the url and tokens keep their defaults,
// and CheckReceipt sends nothing while the url is empty.
ReceiptReportContext ReceiptVerifyAdjust::FromServices(const std::string& productId) {
    ReceiptReportContext c;
    if (ServicesController* hub = Controllers::Get<ServicesController>()) {
        if (hub->config) {
            c.url = hub->config->IapAdjustVerifyUrl;
            const bool android =
                engine::Application::platform() == engine::RuntimePlatform::Android;
            // Every platform other than Android takes the iOS token.
            c.appToken =
                android ? hub->config->adjustConfig.androidID : hub->config->adjustConfig.iosID;
        }
        c.idfa = hub->UserIDFA();
        if (AdjustAnalyticModule* adjust = hub->AdjustSink())
            c.eventToken = adjust->GetIAPEventId();
    }
    c.adid = engine::sdk::AdjustSdk::adid();
    c.deviceModel = engine::DeviceInfo::deviceModel();
    c.os = engine::DeviceInfo::operatingSystem();
    c.ipAddress = engine::DeviceInfo::LocalNetworkAddress();
    // The service is null before the controller has started; the price then stays unset.
    if (IInAppPurchaseService* iap = InAppPurchaseController::Service())
        c.price = iap->GetLocalizePrice(productId, true);
    c.createdAt = engine::Clock::UtcNow().ToIsoString();
    return c;
}

void ReceiptVerifyAdjust::CheckReceipt(const PurchasedProduct& product, bool startedByPlayer,
                                       std::function<void(bool)> callback) {
    // Restores and purchases finished in a later run are not reported.
    if (startedByPlayer) {
        // A `context` hook, when set, replaces the services completely.
        const ReceiptReportContext c = context ? context(product.id) : FromServices(product.id);
        const std::string body = BuildBody(product, c);
        // Logged before the address is checked, so the report can be read even when none is
        // configured.
        engine::Log::Info("Verify Adjust Data: " + MaskedForLog(body));
        if (c.url.empty()) {
            engine::Log::Info("Verify Adjust: no verification address configured; " + product.id +
                              " not reported");
        } else {
            engine::WebRequestOptions options;
            options.headers = {{"Content-Type", "application/json"}};
            options.timeoutSeconds = timeoutSeconds;
            options.maxBodyBytes = maxReplyBytes;
            // Copied because `product` is the caller's reference and may be gone when the reply
            // arrives. The lambda holds no pointer to this object either.
            const std::string id = product.id;
            engine::WebRequest::Post(c.url, body, options,
                                     [id](const engine::WebResponse& r) { OnReply(id, r); });
        }
    }
    // Runs for restores and unreported purchases too, so a caller waiting on it always continues.
    if (callback) callback(true);
}

void ReceiptVerifyAdjust::OnReply(const std::string& productId, const engine::WebResponse& r) {
    const std::string& body = r.body;
    const long status = r.status;
    // Only 200 and 201 count as success; another 2xx status, such as 204, is logged as a failure
    // below.
    if (r.result == engine::WebResult::Success && (status == 200 || status == 201)) {
        engine::Log::Info("Success: " + Shortened(body));
        const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
        if (reply.is_discarded()) {
            engine::Log::Warning("Invalid json response for " + productId +
                                 ": the reply is not JSON");
            return;
        }
        // The tests must keep this order: operator[] on a const object requires the key to exist,
        // so each contains comes before the access it covers.
        const bool shaped = reply.is_object() && reply.contains("data") &&
                            reply["data"].is_object() && reply["data"].contains("transactionId");
        if (!shaped)
            engine::Log::Warning("Verify Adjust: the reply for " + productId +
                                 " has no data.transactionId");
        return;
    }
    // A status of 0 is logged as no answer, which separates a failed connection from a refusal by
    // the server.
    engine::Log::Warning("Status Code: " + std::to_string(status) + " | " +
                         (status != 0 ? std::string("answered") : "no answer") + " | " + r.error +
                         " | " + Shortened(body) + " | " + productId);
    // Comes in addition to the general warning above, to make a rejected login easy to spot.
    if (status == 401) engine::Log::Warning("Login FAIL");
}

}  // namespace Kavro
