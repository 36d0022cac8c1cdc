// The leaderboard service: best scores per board id.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Kavro {

class ILeaderBoardService {
public:
    using Callback = std::function<void(bool)>;
    virtual ~ILeaderBoardService() = default;
    virtual void ConnectService(Callback callback) = 0;
    virtual void SubmitPlayerScore(const std::string& leaderBoardID, int64_t value,
                                   Callback callback) = 0;
    // Two boards in one call; the callback runs once.
    virtual void SubmitPlayerScore(const std::string& leaderBoardID, int64_t value,
                                   const std::string& leaderBoardID2, int64_t value2,
                                   Callback callback) = 0;
    virtual int64_t GetPlayerScore(const std::string& leaderBoardID, int64_t defaultValue) = 0;
    // By the board's table name rather than its id.
    virtual int64_t GetPlayerScoreByTable(const std::string& tableName, int64_t defaultValue) = 0;
    virtual void SubmitPlayerScoreByTable(const std::string& tableName, int64_t value) = 0;
    virtual std::string GetLastResult() = 0;
    virtual void ShowLeaderBoard(const std::string& leaderBoardID) = 0;
    virtual void RequestPlayerScore(const std::string& leaderBoardID) = 0;
    virtual void ClearCache() = 0;
};

}  // namespace Kavro
