// Miss allowances by level, and reading them from their asset.
#include "generation/ConsencutiveRandomConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/Log.h"

namespace Kavro {

int ConsencutiveRandomConfig::GetMaxRandomValue(int level, bool& canSame) const {
    for (const auto& d : listDefaultData) {
        if (d.minLevel <= level && level <= d.maxLevel) {
            canSame = true;
            return d.maxValueRandomSame;
        }
    }
    const int n = static_cast<int>(listDefineData.size());
    if (n == 0) {
        engine::Log::Error("ConsencutiveRandomConfig: no cycle for level " + std::to_string(level));
        canSame = true;
        return 0;
    }
    int index = (level - 100) % n;
    if (index < 0) {
        engine::Log::Warning("ConsencutiveRandomConfig: level " + std::to_string(level) +
                             " is in no range; using the cycle");
        index += n;
    }
    const DefineLevelPollRandom& d = listDefineData[index];
    canSame = !d.blockTileSameFace;
    return d.maxValueRandomSame;
}

ConsencutiveRandomConfig ConsencutiveRandomConfig::Parse(const std::string& text,
                                                         const std::string& path,
                                                         std::vector<std::string>& problems) {
    ConsencutiveRandomConfig c;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        problems.push_back(path + ": not a JSON object");
        return c;
    }
    auto num = [&](const nlohmann::json& o, const char* key, int32_t& out, const std::string& at) {
        const auto it = o.find(key);
        if (it == o.end()) return;
        if (it->is_number_integer())
            out = it->get<int32_t>();
        else
            problems.push_back(path + ": " + at + key + ": expected an integer");
    };
    if (const auto it = j.find("listDefaultData"); it != j.end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& o = (*it)[i];
            const std::string at = "listDefaultData[" + std::to_string(i) + "].";
            if (!o.is_object()) {
                problems.push_back(path + ": " + at + ": expected an object");
                continue;
            }
            DefaultLevelConsencutiveRandomCount d;
            num(o, "minLevel", d.minLevel, at);
            num(o, "maxLevel", d.maxLevel, at);
            num(o, "maxValueRandomSame", d.maxValueRandomSame, at);
            c.listDefaultData.push_back(d);
        }
    }
    if (const auto it = j.find("listDefineData"); it != j.end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& o = (*it)[i];
            const std::string at = "listDefineData[" + std::to_string(i) + "].";
            if (!o.is_object()) {
                problems.push_back(path + ": " + at + ": expected an object");
                continue;
            }
            DefineLevelPollRandom d;
            num(o, "idOrder", d.idOrder, at);
            num(o, "maxValueRandomSame", d.maxValueRandomSame, at);
            if (const auto b = o.find("blockTileSameFace"); b != o.end()) {
                if (b->is_boolean())
                    d.blockTileSameFace = b->get<bool>();
                else
                    problems.push_back(path + ": " + at + "blockTileSameFace: expected true or false");
            }
            c.listDefineData.push_back(d);
        }
    }
    return c;
}

ConsencutiveRandomConfig ConsencutiveRandomConfig::Load(const std::string& path,
                                                        std::vector<std::string>& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(path + ": cannot be read");
        return {};
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path, problems);
}

}  // namespace Kavro
