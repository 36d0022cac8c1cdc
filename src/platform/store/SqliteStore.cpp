// The SQLite file behind the preference store.
#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "platform/app/Log.h"

namespace engine {

namespace {

// WAL keeps the last commit readable whatever moment the writer dies at; NORMAL syncing
// is enough for that (a commit reaches the file before COMMIT returns; only a power cut can
// roll back the newest one, never leave half of it).
constexpr const char* kSetupSql =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL)"
    " STRICT, WITHOUT ROWID;";

// The variant's type picks the SQLite storage class (INTEGER, REAL or TEXT), and ReadAll picks the
// type back from that class. The ANY column of a STRICT table stores values unconverted, so the
// string "12" returns as a string.
void BindValue(sqlite3_stmt* st, int index, const PrefValue& v) {
    if (const auto* i = std::get_if<int32_t>(&v)) {
        sqlite3_bind_int(st, index, *i);
    } else if (const auto* f = std::get_if<float>(&v)) {
        // Widening a finite float to double is exact, so the narrowing cast in ReadAll gives the
        // same float back.
        sqlite3_bind_double(st, index, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(v);
        // The explicit byte length keeps embedded NULs, and SQLITE_TRANSIENT makes SQLite take its
        // own copy before the call returns.
        sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
}

void BindKey(sqlite3_stmt* st, const std::string& key) {
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

SqliteStore::~SqliteStore() {
    Close();
}

// Finalizing a null statement does nothing, so this also works after an OpenFile that stopped
// halfway; nulling the pointers makes a second call harmless.
void SqliteStore::Finalize() {
    sqlite3_finalize(m_Upsert);
    sqlite3_finalize(m_Delete);
    m_Upsert = nullptr;
    m_Delete = nullptr;
}

// Statements go first: sqlite3_close refuses with SQLITE_BUSY while prepared statements remain,
// and the connection would leak.
void SqliteStore::Close() {
    Finalize();
    if (m_Db) sqlite3_close(m_Db);
    m_Db = nullptr;
}

// sqlite3_errmsg describes the latest call on the connection, so callers log before Close or
// ROLLBACK replaces the message.
void SqliteStore::LogSqlError(const char* what) {
    Log::Error(std::string("preference store ") + what + " failed (" + m_Path +
               "): " + (m_Db ? sqlite3_errmsg(m_Db) : "cannot open"));
}

bool SqliteStore::Exec(const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(m_Db, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    return rc == SQLITE_OK;
}

bool SqliteStore::OpenFile(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return false;
    }
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(m_Db, 2000);
    if (!Exec(kSetupSql)) return false;
    sqlite3_stmt* check = nullptr;
    // quick_check yields a single row "ok" for a sound file and descriptions of the damage
    // otherwise, so the first row decides.
    bool ok = sqlite3_prepare_v2(m_Db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) return false;
    // Preparing needs the prefs table to exist, hence after kSetupSql.
    return sqlite3_prepare_v2(m_Db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1,
                              &m_Upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(m_Db, "DELETE FROM prefs WHERE key = ?1", -1, &m_Delete, nullptr) ==
               SQLITE_OK;
}

bool SqliteStore::ReadAll(std::map<std::string, PrefValue>& out) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_Db, "SELECT key, value FROM prefs", -1, &st, nullptr) != SQLITE_OK)
        return false;
    int rc = SQLITE_OK;
    int skipped = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(st, 1);
                // An integer outside int32 is skipped rather than wrapped: 2147483647 loads,
                // 2147483648 does not. Its row stays in the file until a Commit touches that key
                // or wipes the table.
                if (v < std::numeric_limits<int32_t>::min() ||
                    v > std::numeric_limits<int32_t>::max()) {
                    ++skipped;
                } else {
                    out[key] = static_cast<int32_t>(v);
                }
                break;
            }
            case SQLITE_FLOAT:
                out[key] = static_cast<float>(sqlite3_column_double(st, 1));
                break;
            case SQLITE_TEXT: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                out[key] =
                    std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, 1)));
                break;
            }
            default:
                ++skipped;
                break;
        }
    }
    sqlite3_finalize(st);
    if (skipped > 0)
        Log::Warning("preference store: skipped " + std::to_string(skipped) +
                     " stored values of an unknown kind");
    // The loop ends on any result but a row; only SQLITE_DONE means the whole table was read. On
    // an error `out` may be partly filled, which is why Open clears it.
    return rc == SQLITE_DONE;
}

bool SqliteStore::Open(const std::string& path, std::map<std::string, PrefValue>& out) {
    Close();
    m_Path = path;
    out.clear();
    if (OpenFile(path) && ReadAll(out)) return true;
    const bool fileExists = std::filesystem::exists(path);
    LogSqlError("open");
    // The connection must let go of the files before they are renamed below.
    Close();
    out.clear();
    if (!fileExists) return false;
    // A file we cannot read would otherwise block every later save; keep it beside the new one.
    Log::Warning("preference store " + path + " is unreadable; moved to " + path +
                 ".broken and starting with an empty store");
    std::error_code ec;
    // The write-ahead log and its index move too, so that the fresh database does not meet the old
    // one's log. Rename errors are ignored here; the second OpenFile shows whether the path is
    // usable.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, from + ".broken", ec);
    }
    if (OpenFile(path) && ReadAll(out)) return true;
    LogSqlError("open");
    Close();
    out.clear();
    return false;
}

bool SqliteStore::Commit(bool wipeAll, const std::set<std::string>& removed,
                         const std::set<std::string>& changed,
                         const std::map<std::string, PrefValue>& values) {
    if (!m_Db) return false;
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here,
    // before any change, and a failure leaves nothing to roll back.
    if (!Exec("BEGIN IMMEDIATE")) {
        LogSqlError("save");
        return false;
    }
    bool ok = !wipeAll || Exec("DELETE FROM prefs");
    for (auto it = removed.begin(); ok && it != removed.end(); ++it) {
        // A stepped statement must be reset before it accepts new bindings.
        sqlite3_reset(m_Delete);
        BindKey(m_Delete, *it);
        ok = sqlite3_step(m_Delete) == SQLITE_DONE;
    }
    for (auto it = changed.begin(); ok && it != changed.end(); ++it) {
        const auto v = values.find(*it);
        // A changed key without a value is passed over and does not fail the save.
        if (v == values.end()) continue;
        sqlite3_reset(m_Upsert);
        BindKey(m_Upsert, *it);
        BindValue(m_Upsert, 2, v->second);
        ok = sqlite3_step(m_Upsert) == SQLITE_DONE;
    }
    sqlite3_reset(m_Delete);
    sqlite3_reset(m_Upsert);
    // Releases SQLite's copies of the last key and value, which a reset alone keeps.
    sqlite3_clear_bindings(m_Upsert);
    if (ok && Exec("COMMIT")) return true;
    LogSqlError("save");
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    Exec("ROLLBACK");
    return false;
}

}  // namespace engine
