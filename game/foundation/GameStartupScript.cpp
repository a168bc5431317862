/*
 * Opens the save store, then sets up logging and starts the attribution and analytics services one
 * after another, taking their keys from ServiceAccounts.
 */
#include "game/foundation/GameStartupScript.h"

#include "device/Device.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/save/Sav.h"
#include "game/services/ServiceAccounts.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/AdjustSdk.h"
#include "game/services/analytics/UmengAnalysis.h"
#include "game/services/analytics/ZubAnalysis.h"

namespace zubgame {

void GameStartupScript::Startup() {
    Sav::Initialize();
    // Comes after the store is opened, so on Android whatever Sav::Initialize logs is not yet
    // silenced, while the services below start with the log already off.
    InitLogs();
    InitAdjustSdkObject(ServiceAccounts::Load().attributionAppToken);
    InitUmengSdk();
    zubg_brannock::ZubAnalysis::QM_user_load("1");
}

void GameStartupScript::InitLogs() {
    if (device::IsAndroid()) Log::SetEnabled(false);
}

void GameStartupScript::InitAdjustSdkObject(const std::string& appToken) {
    SceneObject* object = Template::Require("AdjustSdk").Instantiate();
    // The object is made before the first scene loads and must outlive the scene changes that
    // follow.
    object->KeepAcrossScenes();
    auto* sdk = object->GetComponent<AdjustSdk>();
    // Without the component the object stays, but attribution is not started.
    if (!sdk) return;
    sdk->appToken = appToken;
    sdk->logLevel = device::AttributionLogLevel::Suppress;
    sdk->environment = device::AttributionEnvironment::Production;
    // Comes last, so that the token, log level and environment are already set when the SDK
    // starts.
    sdk->Start();
}

void GameStartupScript::InitUmengSdk() {
    Log::Info("InitUmengSdk ...");
    UmengAnalysis::Initialize(ServiceAccounts::Load().umengAppKey, SDK_Pramater::Umeng_channel);
}

}  // namespace zubgame
