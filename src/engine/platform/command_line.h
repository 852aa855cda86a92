#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/host.h"

namespace CLI {
class App;
}

namespace Quorvane {

// The command line of a windowed program. It knows --profile, --size, --fullscreen, --verbose, --version and --help.
class CommandLine {
public:
    CommandLine(std::string program, std::string title, const std::string& description);
    ~CommandLine();

    // What `value` holds now is shown as the default.
    void AddOption(const std::string& name, std::string& value, const std::string& kind, const std::string& help);
    void AddRepeatable(const std::string& name, std::vector<std::string>& values, const std::string& kind,
                       const std::string& help);
    void AddFlag(const std::string& name, bool& value, const std::string& help);

    // Parses, opens the window, lets `setUp` furnish the app, and runs it. Gives the exit status; any failure is
    // reported in one line.
    int Run(int argc, char** argv, const std::function<void(Host&)>& setUp);

private:
    std::string program;
    HostOptions options;
    std::unique_ptr<CLI::App> parser;
};

}  // namespace Quorvane
