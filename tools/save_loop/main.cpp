// save_loop: saves a changing player record to the store in a data folder, over and over,
// until it is killed. The durability test kills it at random moments and checks the store.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "data/JsonDotNetModule.h"
#include "data/PlayerSecret.h"
#include "data/SecurePlayerPrefsModule.h"
#include "platform/app/Application.h"
#include "platform/store/PlayerPrefs.h"

int main(int argc, char** argv) {
    std::string dataDir;
    long limit = -1;
    CLI::App cli{"Saves a changing player record until killed (or until --saves are done).",
                 "save_loop"};
    cli.add_option("--data-dir", dataDir, "Folder of the store")->required();
    cli.add_option("--saves", limit, "Stop after this many saves (default: never)");
    CLI11_PARSE(cli, argc, argv);
    engine::Application::set_persistentDataPath(dataDir);

    Kavro::JsonDotNetModule json;
    Kavro::SecurePlayerPrefsModule secure(json);
    // Carry on from the last save, so that every record ever written has its own number.
    int32_t n = engine::PlayerPrefs::GetInt("save_loop.n", 0);
    Kavro::PlayerSecret p;
    p.InitDataAlBum();
    for (long i = 0; limit < 0 || i < limit; ++i) {
        ++n;
        // Every part of the save carries n: the record's fields, every album counter, the
        // profile name (so the text changes length) and a plain key.
        p.gold = n;
        p.level = n;
        p.playerProfileName = "Player" + std::string(static_cast<size_t>(n % 50), 'x');
        for (auto& [album, pieces] : *p.playerAlbumData)
            for (auto& [piece, count] : pieces) count = n;
        secure.SetObject("PlayerData", p);
        engine::PlayerPrefs::SetInt("save_loop.n", n);
        if (!engine::PlayerPrefs::Save()) return 1;
        if (i == 0) {
            std::printf("saved %d\n", n);
            std::fflush(stdout);
        }
    }
    return 0;
}
