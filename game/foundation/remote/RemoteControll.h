#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/RunState.h"
#include "engine/core/Signal.h"
#include "game/EngineTypes.h"
#include "game/foundation/remote/RCSettings.h"

namespace remotecontroll {

/// Fetches the remote configuration: whether purchases are on, and the developer panel's password. The server answers
/// with a JSON object, encrypted by AESEncryption. Content names its settings object in the field "settings".
class RemoteControll : public Component {
public:
    enum class RequestState { Idle, Requesting, Failed, Completed };
    /// Gets null after a failure.
    using OnRCDataUpdate = std::function<void(const RCData*)>;

    /// From the last completed answer; empty before the first.
    static inline RunStatic<std::string> password;
    static inline RunStatic<bool> isCanIAP{false};

    /// Null while the scene has none.
    static RemoteControll* Instance() { return *instance; }

    RequestState ReqState() const { return reqState_; }
    bool IsReadyToUpdate() const;
    /// Starts a request, unless one is running or about to start by itself.
    void UpdateRC();
    void StartAutoRequest();
    void SubscribeUpdate(const Object* owner, OnRCDataUpdate handler);
    void UnsubscribeUpdate(const Object* owner);
    int NextSessionId() { return reqSession_++; }

    void Describe(Fields& fields) override;

    // Not used yet.
    void Initialize() {}
    void StopAutoRequest();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Routine AutoRequest();
    Routine FetchData(std::string url, int session);
    void OnRequestDone(const std::string& bytes, int session);
    void OnRequestFailed(int session);
    void Handler(const RCData* data);

    static inline RunStatic<Ref<RemoteControll>> instance;
    int currReqSession_ = 0;
    int reqSession_ = 1000;
    Signal<const RCData*> onDataUpdate_;
    std::optional<RCSettings> settings;
    RoutineHandle corAutoRequest;
    RoutineHandle corRequest;
    RequestState reqState_ = RequestState::Idle;
};

}  // namespace remotecontroll
