#pragma once

#include "zrq/basement/awake_static.h"
#include "zrq/core/localization/localization_manager.h"

namespace zrq {

class InitLocalization {
public:
    /// The start routine: loads the saved or the device's language.
    static void Init() {
        AwakeStatic::Done(typeid(InitLocalization));
        LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Language::None);
    }
};

}  // namespace zrq
