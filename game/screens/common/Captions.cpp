/*
 * Builds short texts and fills the labels and icons handed in, keeping no state of its own.
 * Pictures, names and wording come from UIUtil and the localization, so callers pass only values
 * and targets.
 */
#include "game/screens/common/Captions.h"

#include "game/foundation/player/SoldierAttributeInfo.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Toolkit.h"

std::string Captions::Level(int level) {
    return Format("LV.{0}", level);
}

std::string Captions::Amount(double amount) {
    return ZubUtils::ConvertIntToString(amount, 0);
}

std::string Captions::Coins() {
    return std::string(Trim(Format(Translate("D_Coin"), "")));
}

void Captions::ShowOrHide(Label* label, std::string text) {
    // Visibility is decided first, because the move below leaves `text` with unspecified contents.
    label->Owner()->SetActive(!text.empty());
    label->SetText(std::move(text));
}

void Captions::ShowSoldier(std::string_view type, Image* icon, Label* name) {
    icon->SetSprite(UIUtil::GetSoldierSprite(type));
    name->SetText(UIUtil::getSoldierNameByType(type));
}

void Captions::ShowBonuses(const SoldierAttributeInfo& info, std::initializer_list<Label*> labels) {
    // The shorter list sets the limit: with three labels and two bonuses, the third label keeps
    // its old text and colour.
    for (std::size_t i = 0; i < std::min(labels.size(), info.list.size()); ++i) {
        const AttributeItem& bonus = info.list[i];
        Label* label = labels.begin()[i];
        label->SetText(UIUtil::GetAtrributeByType(bonus.type) + Format("+{0}%", bonus.num));
        label->SetColor(bonus.num > 0 ? UIUtil::UIGreen : Color{});
    }
}
