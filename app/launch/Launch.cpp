#include "app/launch/Launch.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ranges>

#include "app/launch/SaveFolder.h"
#include "device/standin/StandIns.h"
#include "engine/core/DesktopMessage.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/text/Fonts.h"
#include "game/Boot.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr char kDesktopTitle[] = "Tarnwick";
constexpr const char* kUnattendedVariables[] = {"TARNWICK_UNATTENDED", "CI"};
/// The rest are for `--check-data` to list: a player needs only the first few to see what is amiss.
constexpr std::ptrdiff_t kProblemsShownAtStart = 8;

// Tries the program's folder, then its parent, then the source tree: a program in /opt/t/bin can
// find /opt/t/data. Looking for the settings inside keeps an unrelated folder named data from
// being taken.
std::string FindShippedContent() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& folder : {programFolder, programFolder.parent_path(), fs::path(TARNWICK_SOURCE_DIR)})
        if (fs::is_directory(folder / "data/settings", error)) return folder / "data";
    throw engine::ContentError("cannot find the game's data folder; name it with --data-dir");
}

}  // namespace

engine::EngineOptions MakeEngineOptions(const LaunchOptions& options, const SaveFolder& saveFolder) {
    std::vector<std::string> folders = options.dataFolders;
    // Folders named on the command line replace the shipped content; they are not added to it.
    if (folders.empty()) folders.push_back(FindShippedContent());
    for (const std::string& folder : folders)
        if (!fs::is_directory(folder))
            throw engine::ContentError(engine::Format("there is no data folder {0}", folder));
    return {.dataFolders = std::move(folders),
            .saveDir = saveFolder.Path(),
            .saveFolderLock = saveFolder.LockIdentity(),
            .seed = options.seed,
            .width = options.width,
            .height = options.height};
}

std::vector<std::string> FindContentProblems(const engine::EngineOptions& options) {
    const engine::Log::WarningsAndErrorsOnly quiet;
    // Lives only until this function returns, so the checks below must run while it is in scope.
    const engine::Engine checking(options);
    engine::Fonts::Require();
    std::vector<std::string> problems = CheckContent();
    // Logged errors matter only when the check names nothing itself, so that the caller still gets
    // a list that is not empty.
    if (problems.empty() && engine::Log::ErrorCount() > 0)
        problems.emplace_back("loading the content logs errors, which the log shows");
    return problems;
}

void RefuseFaultyContent(const engine::EngineOptions& options) {
    const std::vector<std::string> problems = FindContentProblems(options);
    if (problems.empty()) return;
    std::string text;
    for (const std::string& problem : problems | std::views::take(kProblemsShownAtStart))
        text += (text.empty() ? "" : "\n") + problem;
    // With 11 problems, 8 are shown and the last line speaks of 3 more; with 8 there is no such
    // line. The size is signed, so a shorter list gives a negative number, not a huge one.
    if (const auto more = std::ssize(problems) - kProblemsShownAtStart; more > 0)
        text += engine::Format("\n... and {0} more, which --check-data lists", more);
    throw engine::ContentError(text);
}

void StartGame(const LaunchOptions& options) {
    engine::Fonts::Require();
    device::InstallStandIns(options.platform);
    if (options.scene)
        BootGame(*options.scene);
    else
        BootGame();
}

int RunReportingErrors(std::string_view program, const std::function<int()>& body, bool alsoOnDesktop) {
    try {
        return body();
    } catch (const std::exception& error) {
        // Written before the box opens, since the box waits for somebody to close it.
        std::cerr << program << ": " << engine::ReplaceAll(error.what(), "\n", " ") << '\n';
        if (alsoOnDesktop && !IsUnattended()) {
            // The game caught these to quit properly; with nothing left to save, they end the wait on the box.
            for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
            if (const auto failure = engine::DesktopMessage::ShowError(kDesktopTitle, WordsForTheBox(error.what())))
                std::cerr << program << ": the error could not be shown in a message box: " << *failure << '\n';
        }
        return EXIT_FAILURE;
    }
}

std::string WordsForTheBox(std::string_view error) {
    // Unlike standard error, which scripts read a line at a time, the box keeps one problem a line.
    std::string words(error);
    // In "data/a.json: bad value" the first word is data/a.json, and its slash or dot marks it as
    // a file, whose name must keep its case. "cannot find it" has neither and becomes "Cannot find
    // it".
    const std::string_view firstWord = error.substr(0, error.find_first_of(": \n"));
    const bool isFile = firstWord.find_first_of("/.") != std::string_view::npos;
    // toupper is undefined for negative values, which a plain char can hold, hence the inner cast.
    if (!words.empty() && !isFile) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

bool IsUnattended() {
    return std::ranges::any_of(kUnattendedVariables, [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    });
}

}  // namespace app
