/*
 * Reads a program's options with CLI11 and runs its host. The options write straight into
 * `options` or into the callers' variables, which therefore must live until Run has parsed. Run
 * then builds the host from the result and turns exceptions into an exit status.
 */
#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>

namespace Quorvane {
namespace {

// The trailing %c catches leftovers: "1280x720" fills two fields, while "1280x720p" fills three
// and is refused. Five characters a number keep the values from overflowing.
Int2 ParseSize(const std::string& text) {
    Int2 size{0};
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || std::min(size.x, size.y) < 200 ||
        std::max(size.x, size.y) > 8192) {
        // This is a kind of ParseError, so Run reports it and gives 2.
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 200 to 8192");
    }
    return size;
}

}  // namespace

// `program` is declared first because both `options` and `parser` read it.
CommandLine::CommandLine(std::string programName, std::string title, const std::string& description)
    : program(std::move(programName)),
      options{.profile = ProfileFolder::DefaultFor(program), .window = {.title = std::move(title)}},
      parser(std::make_unique<CLI::App>(description, program)) {
    // Lets a script set a default that its caller can still override.
    parser->option_defaults()->take_last();
    parser->set_version_flag("--version", program + " " VANTREL_VERSION);
    AddOption("--profile", options.profile, "DIR", "Where the preferences and the log are kept");
    // A callback option has no variable from which to show a default, so the text is put together
    // by hand.
    parser
        ->add_option_function<std::string>(
            "--size", [this](const std::string& text) { options.window.size = ParseSize(text); }, "The window's size")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", options.window.size.x, options.window.size.y));
    AddFlag("--fullscreen", options.window.fullscreen, "Fill the screen");
    AddFlag("--verbose", options.verbose, "Also print the log to the terminal");
}

// Defined here, where CLI::App is complete, as the unique_ptr has to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, std::string& value, const std::string& kind,
                            const std::string& help) {
    parser->add_option(name, value, help)->type_name(kind)->capture_default_str();
}

void CommandLine::AddRepeatable(const std::string& name, std::vector<std::string>& values, const std::string& kind,
                                const std::string& help) {
    // Each mention takes one value, and take_all replaces the take_last default: naming the option
    // twice keeps both values.
    parser->add_option(name, values, help)->type_name(kind)->allow_extra_args(false)->take_all();
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

int CommandLine::Run(int argc, char** argv, const std::function<void(Host&)>& setUp) {
    try {
        // Parsed before the host exists, so --help or a mistyped option opens no window.
        parser->parse(argc, argv);
        Host host(options);
        setUp(host);
        host.Run();
        return 0;
    } catch (const CLI::Success& request) {
        // CLI11 throws for --help and --version too. Success derives from ParseError, so it has to
        // be caught first.
        return parser->exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program, error.what());
        // 2 stands for a wrong command line, 1 below for a failure while setting up or running.
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return 1;
    }
}

}  // namespace Quorvane
