/*
 * Checks that the build settings, the cipher settings and the service accounts load, and that the
 * version is high enough. The loaded values are dropped, as only the loading matters here.
 */
#include "engine/core/Application.h"
#include "game/foundation/BuildSettings.h"
#include "game/foundation/check/ContentCheck.h"
#include "game/foundation/remote/CipherSettings.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/services/ServiceAccounts.h"

void CheckBuildSettings(ContentCheck& check) {
    check.Run([](ContentCheck&) { BuildSettings::Get(); });
    check.Run([](ContentCheck&) { CipherSettings::Load(); });
    check.Run([](ContentCheck&) { ServiceAccounts::Load(); });

    check.In("CMakeLists.txt");
    // Compares version codes and not texts, in which "1.10.0" would sort before "1.2.0".
    check.Expect(ZubUtils::GetVersionCode(engine::Application::Version()) >= ZubUtils::GetVersionCode("1.2.0"),
                 "the version must be 1.2.0 or later, or the game may take its own saves for old ones");
}
