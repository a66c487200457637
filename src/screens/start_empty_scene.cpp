/*
 * Shows the loader once the base scene has been initialised successfully.
 */
#include "screens/start_empty_scene.h"

namespace velunar {

bool StartEmptyScene::init() {
    if (!VelunarBaseScene::init()) {
        return false;
    }
    showLoader();
    return true;
}

}  // namespace velunar
