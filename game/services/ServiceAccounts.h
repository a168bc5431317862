#pragma once

#include <string>

namespace engine {
class Fields;
}

/// The game's accounts at the outside services, from settings/ServiceAccounts. They never go into a log.
struct ServiceAccounts {
    static ServiceAccounts Load();
    void Describe(engine::Fields& fields);

    std::string adAppId;
    std::string adAppKey;
    std::string attributionAppToken;
    std::string umengAppKey;

    // Not used yet.
    std::string admobAppId;
    std::string toutiaoAppId;
    std::string trackerAppKey;
};
