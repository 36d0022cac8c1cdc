// The leaderboard placeholder: scores kept in memory for the process.
#pragma once

#include <map>

#include "services/ILeaderBoardService.h"

namespace Kavro {

// Keeps submitted scores in a map by board id, so GetPlayerScore can answer what was submitted
// earlier in the run. Callbacks are optional and run with true before the call returns, so a
// caller must be ready for them at that point. The table-name calls don't touch the map.
class LeaderBoardMock : public ILeaderBoardService {
public:
    void ConnectService(Callback callback) override {
        if (callback) callback(true);
    }
    void SubmitPlayerScore(const std::string& leaderBoardID, int64_t value,
                           Callback callback) override {
        // The latest value replaces the earlier one without comparison: after 80 and then 50,
        // GetPlayerScore gives 50.
        m_Scores[leaderBoardID] = value;
        if (callback) callback(true);
    }
    void SubmitPlayerScore(const std::string& leaderBoardID, int64_t value,
                           const std::string& leaderBoardID2, int64_t value2,
                           Callback callback) override {
        // Both scores are stored before the callback, so it can already read them.
        m_Scores[leaderBoardID] = value;
        m_Scores[leaderBoardID2] = value2;
        if (callback) callback(true);
    }
    int64_t GetPlayerScore(const std::string& leaderBoardID, int64_t defaultValue) override {
        const auto it = m_Scores.find(leaderBoardID);
        return it == m_Scores.end() ? defaultValue : it->second;
    }
    int64_t GetPlayerScoreByTable(const std::string&, int64_t defaultValue) override {
        return defaultValue;
    }
    void SubmitPlayerScoreByTable(const std::string&, int64_t) override {}
    std::string GetLastResult() override { return ""; }
    void ShowLeaderBoard(const std::string&) override {}
    void RequestPlayerScore(const std::string&) override {}
    void ClearCache() override {}

private:
    std::map<std::string, int64_t> m_Scores;
};

}  // namespace Kavro
