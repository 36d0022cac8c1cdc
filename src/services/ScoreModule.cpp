// Best-score bookkeeping.
#include "services/ScoreModule.h"

#include "data/IDataService.h"
#include "services/ILeaderBoardService.h"

namespace Kavro {

// Reconciles a locally stored best score with the leaderboard's, for boards where high wins and
// boards where low wins. The GetBest methods copy a better server score into the store, the
// SetNewBest methods compare against that result before saving, and the Submit methods send the
// stored score only when it beats the server's. Zero stands for no score on either side.
int ScoreModule::GetLocalScore(const std::string& id) {
    return m_Data->GetInt(id, 0);
}

int ScoreModule::GetServerScore(const std::string& id, int defaultValue) {
    return static_cast<int>(m_LeaderBoard->GetPlayerScore(id, defaultValue));
}

int ScoreModule::GetBestHighScore(const std::string& id, bool& isServerScore) {
    isServerScore = false;
    const int local = GetLocalScore(id);
    const int server = GetServerScore(id, 0);
    // Saving the server's score makes the next call find both sides equal, so isServerScore is
    // true only on the call that adopts it.
    if (server > local) {
        m_Data->SetInt(id, server);
        isServerScore = true;
        return server;
    }
    return local;
}

int ScoreModule::GetBestHighScore(const std::string& id) {
    bool ignored = false;
    return GetBestHighScore(id, ignored);
}

int ScoreModule::GetBestLowScore(const std::string& id, bool& isServerScore) {
    isServerScore = false;
    const int local = GetLocalScore(id);
    const int server = GetServerScore(id, 0);
    if (server > 0 && server < local) {
        m_Data->SetInt(id, server);
        isServerScore = true;
        return server;
    }
    return local;
}

int ScoreModule::GetBestLowScore(const std::string& id) {
    bool ignored = false;
    return GetBestLowScore(id, ignored);
}

bool ScoreModule::SetNewBestHighScore(int score, const std::string& id) {
    // The lookup may itself store a better server score, so false does not mean that the store is
    // unchanged. A tie is not a new best.
    if (score <= GetBestHighScore(id)) return false;
    m_Data->SetInt(id, score);
    return true;
}

bool ScoreModule::SetNewBestLowScore(int score, const std::string& id) {
    const int best = GetBestLowScore(id);
    // Zero or less is never a valid low score, while a best of 0 lets any positive score in: 40 is
    // accepted over 0 or 50, but not over 40.
    if (score <= 0 || (best > 0 && score >= best)) return false;
    m_Data->SetInt(id, score);
    return true;
}

bool ScoreModule::SubmitBestHighScore(const std::string& id, Callback callback) {
    const int local = GetLocalScore(id);
    if (local > GetServerScore(id, 0)) {
        m_LeaderBoard->SubmitPlayerScore(id, local, std::move(callback));
        return true;
    }
    // No request is sent here, so the callback runs with false before the method returns.
    if (callback) callback(false);
    return false;
}

bool ScoreModule::SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2,
                                       Callback callback) {
    const int local = GetLocalScore(boardId);
    const int local2 = GetLocalScore(boardId2);
    // One improved board is enough to send both scores together, so the other may be sent without
    // beating its server score.
    if (local > GetServerScore(boardId, 0) || local2 > GetServerScore(boardId2, 0)) {
        m_LeaderBoard->SubmitPlayerScore(boardId, local, boardId2, local2, std::move(callback));
        return true;
    }
    if (callback) callback(false);
    return false;
}

bool ScoreModule::SubmitBestLowScore(const std::string& id, Callback callback) {
    const int local = GetLocalScore(id);
    const int server = GetServerScore(id, 0);
    // A local 0 is never sent, and a server score of 0 or less counts as beaten by any positive
    // local one.
    if (local > 0 && (server <= 0 || local < server)) {
        m_LeaderBoard->SubmitPlayerScore(id, local, std::move(callback));
        return true;
    }
    if (callback) callback(false);
    return false;
}

}  // namespace Kavro
