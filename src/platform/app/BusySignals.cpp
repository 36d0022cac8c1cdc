// The registry of busy predicates.
#include "platform/app/BusySignals.h"

#include <algorithm>

namespace engine {

// Keeps predicates in the order added and asks them afresh on every query. Ids start at 1 and
// count up, leaving 0 free for Scoped to mean no registration.
int BusySignals::Add(std::string name, Predicate busy) {
    const int id = s_NextId++;
    s_Signals.push_back({id, std::move(name), std::move(busy)});
    return id;
}

void BusySignals::Remove(int id) {
    std::erase_if(s_Signals, [id](const Signal& s) { return s.id == id; });
}

std::vector<std::string> BusySignals::Busy() {
    std::vector<std::string> out;
    for (const auto& s : s_Signals)
        if (s.busy && s.busy()) out.push_back(s.name);
    return out;
}

bool BusySignals::Any() {
    // Stops at the first busy signal, so later predicates may not run.
    return std::any_of(s_Signals.begin(), s_Signals.end(),
                       [](const Signal& s) { return s.busy && s.busy(); });
}

}  // namespace engine
