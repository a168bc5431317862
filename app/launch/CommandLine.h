#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/launch/LaunchOptions.h"

namespace CLI {
class App;
}

namespace app {

/// The shared options, --help and --version, and whatever a program adds. It keeps CLI11, which is slow to compile,
/// in one source file.
class CommandLine {
public:
    /// What `options` holds now are the defaults.
    CommandLine(const std::string& program, const std::string& description, LaunchOptions& options);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    void AddRepeatable(const std::string& name, const std::string& form, std::vector<std::string>& values,
                       const std::string& help);

    /// The exit status when the program has nothing more to do: after --help, --version or a wrong option.
    std::optional<int> Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> parser_;
};

}  // namespace app
