// One SQLite file holding typed values under string keys: opened once, read whole, and
// changed only by whole transactions, so that a killed process leaves the last commit intact.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int32_t, float, std::string>;

class SqliteStore {
public:
    SqliteStore() = default;
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens (or creates) the file and reads every value into `out`. A file that is not a
    // readable store is moved aside to "<path>.broken" with a warning and a new one is made, so
    // that the player starts afresh and the old bytes are kept for inspection.
    bool Open(const std::string& path, std::map<std::string, PrefValue>& out);
    void Close();
    bool isOpen() const { return m_Db != nullptr; }

    // One transaction: wipe everything first when `wipeAll`, then delete `removed`, then
    // write `changed` taking the values from `values`. False (and nothing changed on disk)
    // when the transaction could not be committed.
    bool Commit(bool wipeAll, const std::set<std::string>& removed,
                const std::set<std::string>& changed,
                const std::map<std::string, PrefValue>& values);

private:
    bool OpenFile(const std::string& path);
    bool ReadAll(std::map<std::string, PrefValue>& out);
    bool Exec(const char* sql);
    void LogSqlError(const char* what);
    void Finalize();

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    std::string m_Path;
};

}  // namespace engine
