#include "controller/controller.h"
#include "engine/base/log.h"
#include "engine/bridge/platform.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

void NodeUtils::authorizedUserAction() {
    VelunarController::getInstance()->synchronizeDictionary(
        [] {
            logLine("synchronizeDictionary completed");
            showMessageBox("Словарь успешно синхронизирован с вашим аккаунтом", "Словарь");
        },
        [](const TE_Error& error) { logLine("%s", error.message.c_str()); });
}

}  // namespace velunar
