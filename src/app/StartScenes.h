#pragma once

#include <string>

#include "app/CommandLine.h"

namespace engine {
class Scene;
}

namespace app {

/// Makes the scene that `--start` asks for; nullptr (and a reason) when it cannot.
engine::Scene* makeStartScene(const StartTarget& target, std::string* whyNot);

}  // namespace app
