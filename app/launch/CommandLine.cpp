/*
 * Wraps a CLI11 parser whose options write straight into the caller's LaunchOptions and variables,
 * so these must outlive the parsing. The constructor registers the shared options, a program then
 * adds its own, and Parse comes last. Values that need a check go through one helper, which turns
 * a reader's false into a validation error that Parse prints and answers with the usage status.
 */
#include "app/launch/CommandLine.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/core/Application.h"
#include "engine/core/Format.h"

namespace app {
namespace {

using engine::Format;
using engine::ParseNumber;

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

// A side that is no number counts as 0 and so fails the lower bound. "576x1024" gives 576 and 1024
// and passes; "32x1024" fails on its shorter side.
bool ReadSize(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    if (sides.size() != 2) return false;
    options.width = ParseNumber<int>(sides[0]).value_or(0);
    options.height = ParseNumber<int>(sides[1]).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    return shorter >= kSmallestSide && longer <= kLargestSide;
}

// Text that does not parse leaves the default in place, and the false becomes the error.
template <class T>
bool Store(const std::optional<T>& parsed, T& value) {
    value = parsed.value_or(value);
    return parsed.has_value();
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, LaunchOptions& options)
    : parser_(std::make_unique<CLI::App>(description, program)) {
    const auto add = [this](const std::string& name, const std::string& form, const std::string& help,
                            const std::string& expected, std::function<bool(const std::string&)> read) {
        // Captures by copy, because the parser calls it during Parse, when the arguments of `add`
        // are long gone.
        const auto check = [=](const std::string& text) {
            if (!read(text)) throw CLI::ValidationError(name, Format("expected {0}, not \"{1}\"", expected, text));
        };
        parser_->add_option_function<std::string>(name, check, help)->type_name(form);
    };

    parser_->set_version_flag("--version", Format("{0} {1}", program, engine::Application::Version()));
    parser_->add_option("--save-dir", options.saveDir, "The folder that keeps the progress")->type_name("DIR");
    AddRepeatable("--data-dir", "DIR", options.dataFolders, "The content; of several, the first that has a file wins");
    add("--platform", "KIND", "Behave as on android (the default), ios or desktop", "android, ios or desktop",
        [&options](const std::string& text) { return Store(device::ParsePlatformKind(text), options.platform); });
    add("--seed", "N", "The same seed and the same touches give the same game", "a whole number of 0 or more",
        [&options](const std::string& text) { return Store(ParseNumber<std::uint64_t>(text), options.seed); });
    add("--size", "WxH", "The picture's size in pixels",
        Format("WxH with sides from {0} to {1}", kSmallestSide, kLargestSide),
        [&options](const std::string& text) { return ReadSize(text, options); });
    add("--scene", "NAME", "Run data/scenes/NAME.json in place of the main scene", "a scene's name",
        [&options](const std::string& text) { return !options.scene.emplace(text).empty(); });
}

// Defined here because unique_ptr needs the complete CLI::App to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
}

void CommandLine::AddRepeatable(const std::string& name, const std::string& form, std::vector<std::string>& values,
                                const std::string& help) {
    // Each use of the option takes one value; otherwise a list would also swallow the words that
    // follow it.
    parser_->add_option(name, values, help)->type_name(form)->allow_extra_args(false);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        parser_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions derived from ParseError, so this
        // catch must stand before the next. The call prints what was asked for and returns 0.
        return parser_->exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << parser_->get_name() << ": " << error.what() << " (see --help)\n";
        return kUsageError;
    }
}

}  // namespace app
