/*
 * Loads the accounts from the settings named ServiceAccounts, where Describe ties each key to its
 * field: four keys are required, and the other three may be absent.
 */
#include "game/services/ServiceAccounts.h"

#include "engine/scene/Fields.h"

ServiceAccounts ServiceAccounts::Load() {
    return engine::LoadSettings<ServiceAccounts>("ServiceAccounts");
}

void ServiceAccounts::Describe(engine::Fields& fields) {
    fields.Required("adAppId", adAppId);
    fields.Required("adAppKey", adAppKey);
    fields.Required("attributionAppToken", attributionAppToken);
    fields.Required("umengAppKey", umengAppKey);
    fields.Optional("admobAppId", admobAppId);
    fields.Optional("toutiaoAppId", toutiaoAppId);
    fields.Optional("trackerAppKey", trackerAppKey);
}
