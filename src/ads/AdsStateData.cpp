// Results handed over through the main-thread queue.
#include "ads/AdsStateData.h"

#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"

namespace Kavro {

// Queues results for the main thread: empty callbacks are dropped, and the result is copied into
// the queued task, so the caller's reference need not outlive the call.
void AdsStateData::SafeInvoke(Callback callback, const AdsEventArgs& param) {
    if (!callback) return;
    engine::MainThreadDispatcher::Enqueue([cb = std::move(callback), param] { cb(param); });
}

void AdsStateData::SafeInvoke(std::function<void()> callback) {
    if (!callback) return;
    engine::MainThreadDispatcher::Enqueue(std::move(callback));
}

void AdsStateData::DebugLog(const std::string& s) {
    engine::Log::Info(s);
}

}  // namespace Kavro
