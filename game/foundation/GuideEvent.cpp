/*
 * Builds, sends and reads tutorial events. CreateAction files the action's name under kNameKey,
 * where IsAction looks for it on the receiving side.
 */
#include "game/foundation/GuideEvent.h"

#include "game/foundation/EventUtil.h"

namespace zubg_brannock::guide {

GuideEvent GuideEvent::CreateAction(std::string_view actionName) {
    GuideEvent event(E_ACTION);
    event.SetData(kNameKey, actionName);
    return event;
}

void GuideEvent::SendAction(std::string_view actionName) {
    EventUtil::Send(Msg::kGuides, CreateAction(actionName));
}

void GuideEvent::SetData(std::string_view key, std::string_view value) {
    data[std::string(key)] = value;
}

std::optional<std::string> GuideEvent::GetData(std::string_view key) const {
    // Hands out a copy. A missing key gives nullopt, which differs from an empty text and makes
    // IsAction false.
    if (const std::string* value = data.Find(key)) return *value;
    return std::nullopt;
}

}  // namespace zubg_brannock::guide
