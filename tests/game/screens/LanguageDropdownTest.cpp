/*
 * Checks that the language follows the text of the chosen dropdown option and not its index. Each
 * case builds a menu with its own options, sets the opposite language and reports a choice through
 * the dropdown's signal. A negative report means that nothing is chosen.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Dropdown.h"
#include "game/screens/settings/SetLanguageDropdownPro.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class LanguageDropdownTest : public tests::EngineTest {
protected:
    Dropdown* Menu(const std::string& options) {
        // The options text is pasted into the JSON as it is and must itself be a JSON array.
        // Caption, List and Item name the child objects below, so the two have to be renamed
        // together.
        SceneObject* menu = Build(R"({"UiRect": {}, "Image": {}, "Dropdown": {"options": )" + options +
                                  R"(, "caption": "Caption", "list": "List", "item": "Item"},
            "SetLanguageDropdownPro": {}, "children": [{"name": "Caption", "Label": {}},
            {"name": "List", "UiRect": {}, "children": [{"name": "Item", "UiRect": {}, "Image": {}, "Button": {}}]}]})");
        EXPECT_TRUE(menu->GetComponent<SetLanguageDropdownPro>());
        return menu->GetComponent<Dropdown>();
    }
};

TEST_F(LanguageDropdownTest, OnlyTheChineseOptionChoosesChineseAndNoChoiceIsTheFirstOption) {
    struct Case {
        const char* options;
        int reported;
        std::string_view language;
    };
    // Index 1 means Chinese in the first row and English in the third, so a fixed index cannot
    // pass. Deutsch shows that an option other than the Chinese one selects English, and an empty
    // list does so too.
    const Case cases[] = {
        {R"(["English", "简体中文"])", 1, Localization::kChinese},
        {R"(["English", "简体中文"])", 0, Localization::kEnglish},
        {R"(["简体中文", "Deutsch"])", 1, Localization::kEnglish},
        // Nothing chosen is the first option, and the dropdown shows it chosen.
        {R"(["简体中文", "English"])", -1, Localization::kChinese},
        {R"(["English", "简体中文"])", -1, Localization::kEnglish},
        {R"([])", -1, Localization::kEnglish},
    };
    for (const auto& [options, reported, language] : cases) {
        SCOPED_TRACE(Format("{0} {1}", options, reported));
        Dropdown* menu = Menu(options);
        // Starting from value 1 makes the later check for 0 meaningful. The language is set after
        // it, to the opposite of the expected one, so a handler that does nothing fails.
        menu->SetValue(1);
        Localization::SetCurrentLanguage(language == Localization::kChinese ? Localization::kEnglish
                                                                            : Localization::kChinese);
        // Emitting directly delivers the index without changing the dropdown's own value, and
        // allows -1 to be reported.
        menu->onChanged.Emit(reported);
        if (reported < 0) {
            EXPECT_EQ(menu->Value(), 0);
        }
        EXPECT_EQ(Localization::CurrentLanguage(), language);
    }
}

}  // namespace
