/*
 * Holds the SDK of the current run: a plain AdsSdk serves until Install puts another in its place.
 */
#include "zrq/ads/ads_sdk.h"

#include "engine/system/run_state.h"

namespace zrq {
namespace {

struct Installed {
    std::shared_ptr<AdsSdk> Sdk = std::make_shared<AdsSdk>();
};

}  // namespace

AdsSdk& AdsSdk::Current() {
    return *engine::RunState<Installed>().Sdk;
}

void AdsSdk::Install(std::shared_ptr<AdsSdk> sdk) {
    engine::RunState<Installed>().Sdk = std::move(sdk);
}

}  // namespace zrq
