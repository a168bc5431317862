/*
 * Checks how the current language is chosen and kept, how labels follow it and which faults in the
 * term files are found. The fixture adds a small term file beside the shipped ones, with the
 * English text first and the Chinese one second in each entry.
 */
#include "engine/localization/Localization.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class LocalizationTest : public tests::EngineTest {
protected:
    LocalizationTest() { Resources::Override("terms/Test.json", R"({"Test_Hello": ["Hello", "你好"]})"); }
};

TEST_F(LocalizationTest, LabelsFollowTheLanguageUntilTheyAreGivenAText) {
    // Starts inactive and is never switched on, yet it has to follow the language as well.
    auto* hidden = Build(R"({"active": false, "Label": {"term": "Test_Hello"}})")->GetComponent<Label>();
    auto* rewritten = Build(R"({"Label": {"term": "Test_Hello"}})")->GetComponent<Label>();
    Localization::SetCurrentLanguage("English");
    // The same words the term gives in English, so it is the call that frees the label from its
    // term, not a difference in the text.
    rewritten->SetText("Hello");

    Localization::SetCurrentLanguage("Chinese");
    EXPECT_EQ(hidden->Text(), "你好");
    EXPECT_EQ(rewritten->Text(), "Hello");
}

TEST_F(LocalizationTest, TheLocaleDecidesUntilThePlayerHasChosen) {
    // Copied into a string, since the setenv below may invalidate the memory that getenv points
    // to.
    const std::string locale = getenv("LC_ALL") ? getenv("LC_ALL") : "";
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    RestartEngine();
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");

    Localization::SetCurrentLanguage("English");
    RestartEngine();
    // The locale still asks for Chinese, so this proves that the choice was kept across the
    // restart and goes first.
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    setenv("LC_ALL", locale.c_str(), 1);
}

TEST_F(LocalizationTest, UnknownTermsAndLanguagesAreErrors) {
    EXPECT_EQ(Translate(""), "");
    EXPECT_EQ(Translate("Test_Absent"), "Test_Absent");
    Localization::SetCurrentLanguage("Elvish");
    // One error for the absent term and one for the language; the empty term counts as no mistake.
    // Translate falls back to the term itself, while a label with an unknown term is refused
    // outright.
    EXPECT_EQ(log_.TakeErrors("Unknown"), 2);
    EXPECT_THROW(Build(R"({"Label": {"term": "Test_Absent"}})"), ContentError);
}

TEST_F(LocalizationTest, TheCheckFindsEveryKindOfFault) {
    // Swapped is no fault and must not be reported: both texts use the same placeholders, and a
    // language may need them in another order. Holes lacks one of them in its second text.
    Resources::Override("terms/TestBad.json", R"({"Test_Hello": ["a", "b"], "Twice": ["a", "b"], "Twice": ["a", "b"],
        "Empty": ["a", " "], "Holes": ["{0} {1}", "{0}"], "Swapped": ["{0} {1}", "{1}{0}"]})");
    Resources::Override("terms/TestShort.json", R"({"Short": ["a"]})");

    std::vector<std::string> problems = Localization::CheckTerms();
    // The check goes through the shipped terms too, so only problems in this test's own files are
    // kept.
    std::erase_if(problems, [](const std::string& problem) { return !Contains(problem, "terms/Test"); });
    const std::string_view expected[] = {"Empty: a text is empty", "Holes: the languages",
                                         "Test_Hello: already defined", "Twice: already defined", "Short"};
    // Ends the test on a wrong count, as the loop below uses one index for both lists.
    ASSERT_EQ(problems.size(), std::size(expected));
    for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_TRUE(Contains(problems[i], expected[i])) << problems[i];
}

}  // namespace
