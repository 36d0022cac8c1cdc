// Best scores per leaderboard, kept locally and compared with the leaderboard's.
#pragma once

#include <functional>
#include <string>

namespace Kavro {

// Interface for reading, recording and submitting best scores per board id. Scores come in High
// and Low variants, and a caller has to use the same variant for one board throughout. The setters
// and submits return a bool directly, and the submits also take a callback.
class IScoreService {
public:
    using Callback = std::function<void(bool)>;
    virtual ~IScoreService() = default;
    // The flag is a plain reference, so the caller must pass a variable; the overload below suits
    // callers that don't need it.
    virtual int GetBestHighScore(const std::string& leaderBoardID, bool& isServerScore) = 0;
    virtual int GetBestHighScore(const std::string& leaderBoardID) = 0;
    virtual int GetBestLowScore(const std::string& leaderBoardID, bool& isServerScore) = 0;
    virtual int GetBestLowScore(const std::string& leaderBoardID) = 0;
    virtual bool SetNewBestHighScore(int score, const std::string& leaderBoardID) = 0;
    virtual bool SetNewBestLowScore(int score, const std::string& leaderBoardID) = 0;
    virtual bool SubmitBestHighScore(const std::string& leaderBoardID, Callback callback) = 0;
    virtual bool SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2,
                                      Callback callback) = 0;
    virtual bool SubmitBestLowScore(const std::string& leaderBoardID, Callback callback) = 0;
    virtual int GetLocalScore(const std::string& leaderBoardID) = 0;
    virtual int GetServerScore(const std::string& leaderBoardID, int defaultValue) = 0;
};

}  // namespace Kavro
