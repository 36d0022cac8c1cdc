// The game's JSON service over nlohmann/json: compact text, and a reader that keeps every member
// it can read, warning about each one it cannot (engine::RecordJsonReader).
#pragma once

#include "data/IJsonService.h"

namespace Kavro {

class JsonDotNetModule : public IJsonService {
public:
    std::unique_ptr<Json> ToJObject(std::string_view json) override;

protected:
    std::string WriteText(Writer write, const void* obj) override;
    ReadOutcome ReadText(std::string_view json, Reader read, void* obj) override;
};

}  // namespace Kavro
