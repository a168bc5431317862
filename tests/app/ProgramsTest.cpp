/*
 * Runs the tarnwick and playtest programs as child processes and judges them from outside: by exit
 * status, by what they print, and by the files they leave in temporary folders. A test starts a
 * Process with a command line, and for some runs with text for its input, then calls Finish for
 * the status before it judges the text from Errors or Output. Tests that end a running game with a
 * signal first wait for a sign that it is far enough along. Two tests call functions of the app
 * directly instead, within the test's own process.
 */
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>

#include "app/launch/Launch.h"
#include "app/launch/SaveFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/storage/Disk.h"
#include "tests/app/Process.h"
#include "tests/support/WaitUntil.h"

namespace tests {
namespace {

using engine::Format;
using testing::HasSubstr;

/// What a program that has just been started up gets to reach a state.
constexpr std::chrono::minutes kStartPatience{1};

/// A program that fails to start ends within this; one that starts instead runs until it is killed.
constexpr std::chrono::seconds kFailedStartTime{20};

/// The options that run the scene tests/data/scenes/Controls.json.
std::string ControlsScene() {
    // Both folders are passed on, the tests' own first and the shipped data second. The quotes
    // keep a path with spaces in one piece.
    return Format("--data-dir '{0}' --data-dir '{1}' --scene Controls", SourcePath("tests/data"), SourcePath("data"));
}

// Each case must end by itself with one line that holds the given words. The folders are prepared
// once and shared by the cases, so what is left in them is judged after the loop.
TEST(ProgramsTest, AStartThatCannotSucceedEndsWithOneClearLine) {
    // Must live until the loop is over: the two cases that expect "already running" point at this
    // folder while it is held here.
    const app::SaveFolder inUse("");
    const TempDir unreadable;
    const std::string save = unreadable.Path() + "/game.sav";
    // A folder in the place of the save file: it exists but cannot be read as a file, whoever runs
    // the test.
    std::filesystem::create_directory(save);
    const std::string dangling = unreadable.Path() + "/saves";
    // The target is never created, so the link itself exists but leads nowhere. It serves both as
    // the save folder and as the parent of one.
    std::filesystem::create_symlink(unreadable.Path() + "/gone", dangling);
    const TempDir linked;
    const std::string linkedSave = linked.Path() + "/game.sav";
    // Here the folder is fine and the save file is the dangling link. A program that took this for
    // "no save yet" would begin a new game.
    std::filesystem::create_symlink(linked.Path() + "/gone.sav", linkedSave);
    // The first case names no video driver and expects the complaint about the display. The cases
    // with wrong options name none either, so their own complaint has to come instead of that one.
    // Cases that must get past the display set the offscreen driver. Note that tarnwick refuses
    // --set, while playtest takes it and complains only about its value.
    const std::pair<std::string, std::string> cases[] = {
        {"tarnwick", "display"},
        {"tarnwick --save-dir " + inUse.Path(), "already running"},
        {"tarnwick --save-dir input/below", "cannot use the save folder"},
        {"tarnwick --save-dir " + dangling, dangling + " is a link to " + unreadable.Path() + "/gone, which does not"},
        {"tarnwick --save-dir " + dangling + "/below", dangling + " is a link to"},
        {"tarnwick --data-dir nowhere", "no data folder nowhere"},
        {"tarnwick --size 576x", "--size"},
        {"tarnwick --seed -1", "--seed"},
        {"tarnwick --platform toaster", "android, ios or desktop"},
        {"tarnwick --set GK=1", "--set"},
        {"SDL_VIDEODRIVER=offscreen tarnwick --scene Nowhere", "Nowhere"},
        {"playtest --save-dir " + inUse.Path(), "already running"},
        {"playtest --set GK", "KEY=JSON"},
        {"playtest --set GK=[1,", "GK"},
        {"SDL_VIDEODRIVER=offscreen tarnwick --save-dir " + unreadable.Path(), "game.sav: Is a directory"},
        {"playtest --save-dir " + unreadable.Path(), "cannot load the save file"},
        {"SDL_VIDEODRIVER=offscreen tarnwick --save-dir " + linked.Path(),
         linkedSave + " is a link to " + linked.Path() + "/gone.sav, which does not exist"},
    };
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(command);
        Process program(command);
        // Either status counts as a failed start. A program that wrongly starts runs on past the
        // time limit instead of ending with one of them.
        EXPECT_THAT(program.Finish(kFailedStartTime), testing::AnyOf(1, 2));
        EXPECT_THAT(program.Errors(), HasSubstr(complaint));
        // One line break means one complete line, so a second message on top of the right one
        // fails the case as well.
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }
    // The folder named game.sav must have been neither replaced nor removed by the two programs
    // that met it.
    EXPECT_TRUE(std::filesystem::is_directory(save));
    std::vector<std::string> linkedFolder;
    for (const auto& file : std::filesystem::directory_iterator(linked.Path()))
        linkedFolder.push_back(file.path().filename());
    // The lock is expected, as the folder was usable and was taken before the save was looked at.
    // Any further name, such as gone.sav, would be something written through or beside the link.
    // The order is left open because a directory iterator promises none.
    EXPECT_THAT(linkedFolder, testing::UnorderedElementsAre("game.sav", "lock")) << "something was written";
    // This looks at the link itself, not at its target, so a plain file put in its place would be
    // noticed.
    EXPECT_TRUE(std::filesystem::is_symlink(linkedSave));
}

// Taking both variables out of the environment makes the run count as attended, so the program
// tries a message box. With no display that fails too, and both the first error and the reason the
// box failed have to reach standard error.
TEST(ProgramsTest, AStartErrorThatNoMessageBoxCanShowSaysWhyOnStandardError) {
    // Attended, with no display for the box.
    Process person("/usr/bin/env -u TARNWICK_UNATTENDED -u CI tarnwick");
    EXPECT_EQ(person.Finish(kFailedStartTime), 1);
    // Two lines that each end in a line break split into three parts, the last one empty. A third
    // line, or a missing final line break, would change the count.
    EXPECT_THAT(
        engine::Split(person.Errors(), '\n'),
        testing::ElementsAre(HasSubstr("display"),
                             testing::MatchesRegex("tarnwick: the error could not be shown in a message box: .+"), ""));
}

// Opening a named pipe for reading normally blocks until something opens it for writing, and
// nothing does here. The kind of file therefore has to be found out before it is opened, just as
// the size has to be known before the content is read.
TEST(ProgramsTest, ASaveThatIsNoPlainFileOrFarTooLargeStopsTheStartAtOnce) {
    const TempDir pipe, huge;
    ASSERT_EQ(mkfifo((pipe.Path() + "/game.sav").c_str(), 0600), 0);
    // The file has to exist first, as resize_file changes the length of a file but does not create
    // one.
    engine::Disk().ReplaceFile(huge.Path() + "/game.sav", "");
    // Sparse: it costs no space.
    std::filesystem::resize_file(huge.Path() + "/game.sav", std::uintmax_t{3} << 30);
    // The size is 3 * 2^30 = 3,221,225,472 bytes, which is 3072 * 1,048,576 and so the 3072 MB of
    // the message.
    const std::pair<std::string, const char*> cases[] = {
        {"SDL_VIDEODRIVER=offscreen tarnwick --save-dir " + pipe.Path(), "game.sav: it is a named pipe"},
        {"playtest --save-dir " + huge.Path(), "game.sav: it holds 3072 MB, more than the 64 MB"},
    };
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(command);
        Process program(command);
        // The time limit turns a start that hangs on the pipe into a failed test.
        EXPECT_EQ(program.Finish(kFailedStartTime), 1);
        EXPECT_THAT(program.Errors(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }
    // Refusing the saves must leave both as they were: the pipe still a pipe, the large file still
    // at its full length.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe.Path() + "/game.sav"));
    EXPECT_EQ(std::filesystem::file_size(huge.Path() + "/game.sav"), std::uintmax_t{3} << 30);
}

TEST(ProgramsTest, TheContentCheckNamesABrokenFileAndFails) {
    const TempDir patch;
    std::filesystem::create_directory(patch.Path() + "/templates");
    // Valid JSON with a misspelt field, so it is the check of the fields that has to refuse it and
    // not the parser.
    engine::Disk().ReplaceFile(patch.Path() + "/templates/Broken.json", R"({"BoxCollider": {"sise": 1}})");

    // The patch folder comes before the shipped data, so the content checked is the whole game
    // plus the one broken template.
    Process check(Format("tarnwick --check-data --data-dir '{0}' --data-dir '{1}'", patch.Path(), SourcePath("data")));
    EXPECT_EQ(check.Finish(), 1);
    EXPECT_THAT(check.Errors(), HasSubstr("templates/Broken.json"));
}

// The content check runs first and its first line becomes the text that both programs have to
// repeat, so the wording is compared between the programs and not written down twice.
TEST(ProgramsTest, TheGameAndPlaytestRefuseToStartOnWhatTheContentCheckRefusesInItsWords) {
    const TempDir patch;
    std::filesystem::create_directories(patch.Path() + "/models/units");
    const std::string model = engine::Disk().ReadFile(SourcePath("data/models/units/Paladin.json")).value();
    // Half of the shipped file breaks off in the middle of its JSON. It has the same relative path
    // as the original and its folder is named first, so it is found in place of that one.
    engine::Disk().ReplaceFile(patch.Path() + "/models/units/Paladin.json", model.substr(0, model.size() / 2));
    const std::string folders = Format("--data-dir '{0}' --data-dir '{1}'", patch.Path(), SourcePath("data"));

    Process check("tarnwick --check-data " + folders);
    EXPECT_EQ(check.Finish(), 1);
    const std::string problem = check.Errors().substr(0, check.Errors().find('\n'));
    // This also guards the loop below: an empty problem would be contained in any text, and the
    // comparison there would prove nothing.
    EXPECT_THAT(problem, HasSubstr("models/units/Paladin.json: parse error"));
    for (const char* program : {"tarnwick", "playtest"}) {
        SCOPED_TRACE(program);
        const TempDir saves;
        // A game that does start is given the time to show it, and no more.
        Process game(Format("SDL_VIDEODRIVER=offscreen /usr/bin/timeout 20 {0} {1} --save-dir '{2}'", program, folders,
                            saves.Path()),
                     "wait 1\n");
        // The timeout command reports 124 when it has to stop a program, so 1 can only come from
        // the program itself refusing to start.
        EXPECT_EQ(game.Finish(), 1);
        EXPECT_THAT(game.Errors(), HasSubstr(problem));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
        EXPECT_FALSE(std::filesystem::exists(saves.Path() + "/game.sav")) << "the game began";
    }
}

TEST(ProgramsTest, ASettingNestedFarTooDeepIsDroppedWithOneWarningAndTheRestIsKept) {
    const TempDir saves;
    const std::string settings = saves.Path() + "/settings.json";
    // The JSON is well formed, but its 100,000 nested arrays could exhaust the stack of a parser
    // that calls itself for each level. "Kept" comes after them, so the reader must get past the
    // nesting to find it.
    engine::Disk().ReplaceFile(
        settings, R"({"Language": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "Kept": 7})");
    Process game(Format("SDL_VIDEODRIVER=offscreen tarnwick --save-dir '{0}'", saves.Path()));
    // The game's own run anchors its clock there, after the content check's run has read the file.
    WaitUntil(kStartPatience, [&] {
        // A game that has already ended stops the wait early. A file that cannot be read at this
        // moment counts as empty and is looked at again.
        return game.HasEnded() ||
               engine::Disk().ReadFile(settings).value_or("").find("ClockBootDate") != std::string::npos;
    });
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0) << game.Errors();

    std::istringstream log(game.Errors());
    int warnings = 0;
    // Adds one for each line that names the file, so a warning repeated by the content check's run
    // and the game's own run would give 2.
    for (std::string line; std::getline(log, line);) warnings += line.find("settings.json") != std::string::npos;
    EXPECT_EQ(warnings, 1) << game.Errors();
    EXPECT_THAT(game.Errors(), HasSubstr("dropped what \"Language\" held"));
    const std::string kept = engine::Disk().ReadFile(settings).value();
    // The setting was written above with a space after the colon and is looked for here without
    // one, so a match also proves that the file was rewritten.
    EXPECT_THAT(kept, testing::AllOf(HasSubstr(R"("Kept":7)"), testing::Not(HasSubstr("Language"))));
    // The 200,000 brackets must really be gone from the file, not merely passed over in memory.
    EXPECT_LT(kept.size(), 200u) << kept;
}

/// Stands for content that no rule of the check refuses but whose loading logs an error, as the game's readers do with
/// what they pass over.
struct LogsAnErrorWhenLoaded : engine::Component {
    void OnAttached() override { engine::Log::Error("a field that cannot be used"); }
};
// Makes the name usable in content, but just in this process. That is why the test below calls
// FindContentProblems itself instead of starting tarnwick --check-data.
REGISTER_COMPONENT(LogsAnErrorWhenLoaded);

TEST(ProgramsTest, TheContentCheckRefusesContentWhoseLoadingLogsAnError) {
    const TempDir patch, saves;
    std::filesystem::create_directory(patch.Path() + "/templates");
    engine::Disk().ReplaceFile(patch.Path() + "/templates/Logging.json", R"({"LogsAnErrorWhenLoaded": {}})");

    const std::vector<std::string> problems =
        app::FindContentProblems({.dataFolders = {patch.Path(), SourcePath("data")}, .saveDir = saves.Path()});
    // The log has the details, so the list holds a single entry that points there and does not
    // repeat them.
    EXPECT_THAT(problems, testing::ElementsAre("loading the content logs errors, which the log shows"));
}

// A plain sentence gets a capital first letter, but a text that begins with a file name keeps it,
// since another case would name another file. Line breaks stay where they are.
TEST(ProgramsTest, TheDesktopsBoxShowsOneProblemALineAndFileNamesAsTheyAre) {
    const std::pair<const char*, const char*> cases[] = {
        {"the game is already running on the save folder /x", "The game is already running on the save folder /x"},
        {"animators/Archer.json: parse error\nanimators/Axe.json: parse error",
         "animators/Archer.json: parse error\nanimators/Axe.json: parse error"},
        {"settings.json is a link\nto nothing", "settings.json is a link\nto nothing"},
        {"", ""},
    };
    for (const auto& [error, shown] : cases) EXPECT_EQ(app::WordsForTheBox(error), shown) << error;
}

TEST(ProgramsTest, ASignalEndsTheGameProperly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // A new folder for each signal. One left over from the first round would not be empty, and
        // the wait below would end before the second game was ready.
        const TempDir saves;
        Process game(Format("SDL_VIDEODRIVER=offscreen tarnwick {0} --save-dir '{1}'", ControlsScene(), saves.Path()));
        // The game takes its lock after it has begun to catch signals.
        WaitUntil(kStartPatience, [&] { return !std::filesystem::is_empty(saves.Path()); });
        // Without a handler in place either signal would kill the process outright, and the status
        // would not be 0.
        game.Signal(signal);
        EXPECT_EQ(game.Finish(), 0) << game.Errors();
    }
}

TEST(ProgramsTest, TheQuietLogOfAndroidStillShowsWarningsButNoChatter) {
    const TempDir saves;
    Process game(Format("SDL_VIDEODRIVER=offscreen tarnwick --save-dir '{0}'", saves.Path()));
    // Nothing is served to the remote configuration's request here, which is worth a warning.
    WaitUntil(kStartPatience, [&] { return game.Errors().find("warning: ") != std::string::npos; });
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0);
    // Read after the game has ended, so both checks judge the log of the whole run, its shutdown
    // included.
    EXPECT_THAT(game.Errors(), HasSubstr("warning: "));
    EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("Current guide stage")));
}

TEST(ProgramsTest, PlaytestAnswersLineByLineAndItsStatusTellsOfErrors) {
    // Three answers are expected for this input: the blank line gets none, and the last command is
    // carried out although no line break follows it. The single quotes keep the JSON of SOLDIERS
    // whole.
    Process good(
        "playtest --set GK=20 --set 'SOLDIERS=[{\"index\":14,\"type\":\"bow\",\"level\":3}]' " + ControlsScene(),
        "get GK\n\nget SOLDIERS\nwait 1");
    EXPECT_EQ(good.Finish(), 0) << good.Errors();
    EXPECT_THAT(good.Output(), testing::MatchesRegex("ok 20\nok \\[.*\"type\":\"bow\".*\\]\nok\n"));

    // A failed command does not end the run: the wait after it is still answered with ok, and the
    // failure shows in the status at the end.
    Process bad("playtest " + ControlsScene(), "tap Nothing\nwait 1\n");
    EXPECT_EQ(bad.Finish(), 1);
    EXPECT_EQ(bad.Output(), "error there is no object Nothing\nok\n");
}

TEST(ProgramsTest, PlaytestsBotGoesThroughTheTutorialFromAnEmptySave) {
    Process play("playtest", "bot careful 5\nget gust\nget GK\nstats\n");
    EXPECT_EQ(play.Finish(), 0) << play.Errors();
    std::istringstream answers(play.Output());
    std::string line;
    // One pattern for each command, in the order they were sent. The braces are escaped because
    // they have a meaning of their own in a regular expression.
    const char* expected[] = {R"(ok \{"stage":5,.*\})", "ok 900", "ok 5", R"(ok \{.*"errors":0,.*\})"};
    for (const char* answer : expected) {
        std::getline(answers, line);
        EXPECT_THAT(line, testing::MatchesRegex(answer));
    }
    EXPECT_THAT(play.Errors(), testing::Not(HasSubstr("error: ")));
}

}  // namespace
}  // namespace tests
