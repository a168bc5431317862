/*
 * Runs at most one request at a time and hands its result to subscribers through a signal.
 * UpdateRC starts a request, at once or after AutoRequest's delay; FetchData polls it each frame
 * and ends in OnRequestDone or OnRequestFailed, which set the state and emit. While enabled, the
 * component subscribes its own Handler, which copies an answer into the static password and
 * isCanIAP.
 */
#include "game/foundation/remote/RemoteControll.h"

#include "engine/core/Log.h"
#include "engine/net/Cipher.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Fields.h"
#include "game/foundation/remote/AESEncryption.h"

namespace remotecontroll {

REGISTER_COMPONENT(RemoteControll);

void RemoteControll::Describe(Fields& fields) {
    std::string path;
    fields.Optional("settings", path);
    if (!path.empty()) settings = LoadSettings<RCSettings>(path);
}

void RemoteControll::OnCreated() {
    Owner()->KeepAcrossScenes();
    instance = this;
    if (!settings)
        Log::Error("No RCSettings!");
    else if (!settings->autoInitOnAwake)
        Log::Info("AutoInitOnAwake: false");
    else if (!settings->autoRequest)
        Log::Info("No AutoRequest");
    else
        StartAutoRequest();
}

void RemoteControll::OnEnabled() {
    SubscribeUpdate(this, [this](const RCData* data) { Handler(data); });
}

void RemoteControll::OnDisabled() {
    UnsubscribeUpdate(this);
}

void RemoteControll::OnDestroyed() {
    instance = nullptr;
    Log::Info("RemoteControll destroyrd");
}

void RemoteControll::SubscribeUpdate(const Object* owner, OnRCDataUpdate handler) {
    if (handler) onDataUpdate_.Connect(owner, std::move(handler));
}

void RemoteControll::UnsubscribeUpdate(const Object* owner) {
    onDataUpdate_.Disconnect(owner);
}

bool RemoteControll::IsReadyToUpdate() const {
    // A pending delay counts as busy too, so a call to UpdateRC during it does nothing.
    return reqState_ != RequestState::Requesting && !corAutoRequest;
}

void RemoteControll::StartAutoRequest() {
    if (!IsReadyToUpdate()) return;
    if (settings && settings->autoRequestDelay > 0)
        corAutoRequest = StartRoutine(AutoRequest());
    else
        UpdateRC();
}

void RemoteControll::StopAutoRequest() {
    corAutoRequest.Stop();
    corAutoRequest = {};
}

Routine RemoteControll::AutoRequest() {
    co_await Seconds{settings->autoRequestDelay};
    // Cleared before UpdateRC, which would otherwise take the handle for a pending start and
    // return without a request.
    corAutoRequest = {};
    UpdateRC();
}

void RemoteControll::UpdateRC() {
    if (!IsReadyToUpdate()) return;
    reqState_ = RequestState::Requesting;
    // Numbers run from 1000, so the initial 0 matches no request.
    currReqSession_ = NextSessionId();
    // Without an address the request fails like any other.
    const std::string url = settings && !settings->serverUrls.empty() ? settings->serverUrls.front() : "";
    corRequest = StartRoutine(FetchData(url, currReqSession_));
}

Routine RemoteControll::FetchData(std::string url, int session) {
    const HttpRequest request(std::move(url));
    do {
        // Waiting before the first check means that even a request that fails at once reports on a
        // later frame.
        co_await NextFrame{};
    } while (!request.IsDone());

    if (request.Succeeded()) {
        OnRequestDone(request.Body(), session);
    } else {
        Log::Warning("FetchData net error");
        OnRequestFailed(session);
    }
}

void RemoteControll::OnRequestDone(const std::string& bytes, int session) {
    if (session != currReqSession_) return;
    RCData data;
    try {
        // Settings exist here, because without them the address is empty and the request fails.
        data = RCData::FromJson(AESEncryption::AESDecrypt(bytes, settings->passwd));
    } catch (const Cipher::Error&) {
        return OnRequestFailed(session);
    }
    // A blank password counts as a failure, so Handler keeps the password and purchase flag of an
    // earlier answer.
    if (Trim(data.cheatPasswd).empty()) return OnRequestFailed(session);
    reqState_ = RequestState::Completed;
    // The pointer leads to a local, so handlers must copy what they want to keep.
    onDataUpdate_.Emit(&data);
}

void RemoteControll::OnRequestFailed(int session) {
    if (session != currReqSession_) return;
    reqState_ = RequestState::Failed;
    onDataUpdate_.Emit(nullptr);
}

void RemoteControll::Handler(const RCData* data) {
    if (!data) return;
    isCanIAP = data->enableIAP;
    password = data->cheatPasswd;
}

}  // namespace remotecontroll
