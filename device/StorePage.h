#pragma once

namespace device {

/// The game's page in the platform's store. Its address and the game's id there are in settings/StorePage.
class StorePage {
public:
    virtual ~StorePage() = default;

    virtual void OpenReviewPage() = 0;
};

}  // namespace device
