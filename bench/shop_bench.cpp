// Purchases as the player feels them: a store answer paid out and saved in its frame (the
// goods, the transaction's id and the bought flag, flushed to the device), the purchase report
// started in that frame, and what the web client adds to each frame while the report is in
// flight.
#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "BenchGame.h"
#include "framework/Controllers.h"
#include "platform/web/WebRequest.h"
#include "shop/InAppPurchaseController.h"
#include "shop/ReceiptVerifyAdjust.h"

namespace {

// A port that takes connections into its backlog and never answers: a request stays in flight.
struct SilentPort {
    SilentPort() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 64);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/verify";
    }
    ~SilentPort() { ::close(fd); }
    int fd = -1;
    std::string url;
};

void BM_PurchasePayoutAndSave(benchmark::State& state) {
    bench::TheGame();
    auto* iap = Kavro::Controllers::Get<Kavro::InAppPurchaseController>();
    int64_t n = 0;
    for (auto _ : state) {
        Kavro::PurchaseResult r{"com.domino.velmora.chrono.5", true, false,
                                "BENCH." + std::to_string(++n)};
        iap->PurchaseProductResult(r);
    }
}
BENCHMARK(BM_PurchasePayoutAndSave)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Gathering the report (device, address, price) and starting its POST.
void BM_ReceiptReportStarted(benchmark::State& state) {
    bench::TheGame();
    SilentPort port;
    Kavro::ReceiptVerifyAdjust verifier;
    const std::string receipt =
        R"({"Store":"GooglePlay","TransactionID":"GPA.1","Payload":"{\"json\":\"{\\\"packageName\\\":\\\"p\\\",\\\"productId\\\":\\\"com.domino.velmora.gold.1\\\",\\\"purchaseToken\\\":\\\"t\\\"}\",\"signature\":\"s\"}"})";
    verifier.context = [&](const std::string& id) {
        Kavro::ReceiptReportContext c = Kavro::ReceiptVerifyAdjust::FromServices(id);
        c.url = port.url;
        return c;
    };
    for (auto _ : state) {
        verifier.CheckReceipt({"com.domino.velmora.gold.1", receipt}, true, [](bool) {});
        state.PauseTiming();
        engine::WebRequest::CancelAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReceiptReportStarted)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame's poll of the web client: with nothing to do, and with a report in flight.
void BM_WebPollPerFrame(benchmark::State& state) {
    SilentPort port;
    const bool inFlight = state.range(0) != 0;
    if (inFlight) {
        engine::WebRequestOptions options;
        options.timeoutSeconds = 3600;
        engine::WebRequest::Post(port.url, R"({"receipt":{}})", options,
                                 [](const engine::WebResponse&) {});
        for (int i = 0; i < 20; ++i) engine::WebRequest::Poll();  // connected and sent
    }
    for (auto _ : state) engine::WebRequest::Poll();
    if (inFlight && engine::WebRequest::ActiveCount() != 1)
        state.SkipWithError("the request ended before the measurement did");
    engine::WebRequest::CancelAll();
}
BENCHMARK(BM_WebPollPerFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
