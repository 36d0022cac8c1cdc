// Best scores in the secure store, one int per leaderboard id (stored under the id), reconciled
// with the leaderboard service.
#pragma once

#include "services/IScoreService.h"

namespace Kavro {

// Declares the score service that sits between a local store and a leaderboard. Both are only
// forward-declared, since this header holds nothing but pointers to them, and the method bodies
// include the full types.
class IDataService;
class ILeaderBoardService;

// Keeps no scores of its own: each call reads the store or the leaderboard afresh.
class ScoreModule : public IScoreService {
public:
    // Taking references means both pointers start non-null. The module does not own either object,
    // so both must outlive it.
    ScoreModule(IDataService& dataSecure, ILeaderBoardService& leaderBoard)
        : m_Data(&dataSecure), m_LeaderBoard(&leaderBoard) {}

    int GetBestHighScore(const std::string& leaderBoardID, bool& isServerScore) override;
    int GetBestHighScore(const std::string& leaderBoardID) override;
    int GetBestLowScore(const std::string& leaderBoardID, bool& isServerScore) override;
    int GetBestLowScore(const std::string& leaderBoardID) override;
    bool SetNewBestHighScore(int score, const std::string& leaderBoardID) override;
    bool SetNewBestLowScore(int score, const std::string& leaderBoardID) override;
    bool SubmitBestHighScore(const std::string& leaderBoardID, Callback callback) override;
    bool SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2,
                              Callback callback) override;
    bool SubmitBestLowScore(const std::string& leaderBoardID, Callback callback) override;
    int GetLocalScore(const std::string& leaderBoardID) override;
    int GetServerScore(const std::string& leaderBoardID, int defaultValue) override;

private:
    // The store uses the leaderboard id as the key, so ids must not clash with other keys in it.
    IDataService* m_Data;
    ILeaderBoardService* m_LeaderBoard;
};

}  // namespace Kavro
