/*
 * Wraps CLI11 so that programs declare their options, parse them and report errors in one manner.
 * A CommandLine is built first, then options bound to the caller's variables and commands are
 * added, and parse() either fills those variables or prints the help, the version or an error and
 * gives an exit status. HelpLayout shapes the help, while parseErrorText and shortenArguments
 * reword and shorten CLI11's messages. Help and version text ends in flushStandardOutput, errors
 * in fail.
 */
#include "cli_support.h"

#include "terminal_text.h"
#include "translated.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <regex>
#include <sstream>

namespace keyspell {

namespace {

// Counted by cut() in UTF-8 characters, not bytes.
constexpr size_t QuoteLimit = 40;

constexpr size_t HelpWidth = 79;

// `text` broken into lines of at most HelpWidth characters, each after `indent`
// spaces; the first line's indent is already written when `first` is false.
std::string wrapped(const std::string &text, size_t indent, bool first = true)
{
    std::string out, line;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // The 1 is the space before the word: an indent of 6, a line of 66 and a word of 7 make
        // 80, over 79, so the line is written out first. Sizes are in bytes, so accented text
        // breaks earlier. A word too long for any line gets one of its own, uncut.
        if (!line.empty() && indent + line.size() + 1 + word.size() > HelpWidth) {
            out += (first ? std::string(indent, ' ') : std::string()) + line + "\n";
            // Lines after the first have nothing written to their left, so they need the indent.
            first = true;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty())
        out += (first ? std::string(indent, ' ') : std::string()) + line + "\n";
    return out;
}

// `left` in a column as wide as `width`, then `text` wrapped beside it.
std::string twoColumns(const std::string &left, const std::string &text, size_t width)
{
    if (text.empty())
        return left + "\n";
    // At least one space must part the columns: with a width of 30, a left side of 29 still shares
    // its line, while one of 30 puts the text below.
    if (left.size() + 1 > width)
        return left + "\n" + wrapped(text, width);
    return left + std::string(width - left.size(), ' ') + wrapped(text, width, false);
}

// Usage first, then the description, every text wrapped to 79 columns;
// options listed as "-d, --dict FILE", no "REQUIRED" after positionals.
class HelpLayout : public CLI::Formatter {
public:
    // The first argument of label() is the key CLI11 looks up and must stay in English; the second
    // is what the user sees.
    HelpLayout()
    {
        label("REQUIRED", "");
        label("Usage", _("Usage"));
        label("OPTIONS", _("OPTIONS"));
        label("SUBCOMMAND", _("COMMAND"));
        label("SUBCOMMANDS", _("COMMANDS"));
        label("Positionals", _("Arguments"));
    }

    // CLI11 asks for the Sub mode when it expands a command inside its program's full help; such a
    // command gets the compact form of commandHelp, which needs a parent app.
    std::string make_help(const CLI::App *app, std::string name, CLI::AppFormatMode mode) const override
    {
        if (mode == CLI::AppFormatMode::Sub)
            return commandHelp(app);
        return make_usage(app, name) + "\n" + wrapped(app->get_description(), 0) + make_positionals(app) +
               make_groups(app, mode) + make_subcommands(app, mode) + "\n" + make_footer(app);
    }

    std::string make_option(const CLI::Option *option, bool positional) const override
    {
        return twoColumns("  " + make_option_name(option, positional) + make_option_opts(option),
                          make_option_desc(option), column_width_);
    }

    std::string make_subcommand(const CLI::App *command) const override
    {
        return twoColumns("  " + command->get_display_name(true), command->get_description(), column_width_);
    }

    // A command within its program's help: its usage, what it does, its options.
    std::string commandHelp(const CLI::App *command) const
    {
        std::string usage = make_usage(command, command->get_parent()->get_name() + " " + command->get_name());
        // Drops the label, its colon and the space after it, whatever the language: "Usage:
        // keyspell-dict build" loses its first 7 characters.
        usage.erase(0, usage.find(':') + 2);
        std::string out = "  " + usage + wrapped(command->get_description(), 6);
        std::string options;
        for (const CLI::Option *option : command->get_options()) {
            // Positionals already stand in the usage line, and the help flag would only repeat
            // under every command.
            if (option != command->get_help_ptr() && option->nonpositional())
                options += twoColumns("      " + make_option_name(option, false) + make_option_opts(option),
                                      make_option_desc(option), column_width_);
        }
        return options.empty() ? out : out + "\n" + options;
    }

    std::string make_option_name(const CLI::Option *option, bool positional) const override
    {
        std::string name = CLI::Formatter::make_option_name(option, positional);
        // "-d,--dict" becomes "-d, --dict"; the search resumes two places on, past the comma and
        // the new space.
        for (size_t comma = name.find(','); comma != std::string::npos; comma = name.find(',', comma + 2))
            name.insert(comma + 1, " ");
        return name;
    }
};

// The first `limit` characters of `text`, not cutting a UTF-8 sequence.
std::string_view cut(std::string_view text, size_t limit)
{
    size_t end = 0;
    for (size_t characters = 0; end < text.size() && characters < limit; ++characters) {
        ++end;
        // Bytes of the form 10xxxxxx continue a character, so they go with the byte before them:
        // two characters of "né" take 3 bytes.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end);
}

// CLI11's messages repeat the arguments they refuse; long ones are cut.
std::string shortenArguments(std::string message, int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        const size_t equals = argument.find('=');
        // For "--mode=VALUE" only the value is looked up in the message, so the option's name
        // survives the cut.
        if (argument.rfind("--", 0) == 0 && equals != std::string_view::npos)
            argument.remove_prefix(equals + 1);
        const std::string_view kept = cut(argument, QuoteLimit);
        if (kept.size() == argument.size())
            continue;
        const std::string shortened = std::string(kept) + "...";
        // The search goes on after the replacement, not inside it: an argument of 40 characters
        // followed by "..." shortens to itself and would otherwise be found again forever.
        for (size_t at = message.find(argument); at != std::string::npos;
             at = message.find(argument, at + shortened.size()))
            message.replace(at, argument.size(), shortened);
    }
    return message;
}

// CLI11's message for the errors people make most, in the user's language:
// an argument left out, an argument too many, an option without its value. CLI11 words them itself, so
// what varies is taken from its English; any other error is as CLI11 says it.
std::string parseErrorText(const CLI::ParseError &error)
{
    const std::string english = error.what();
    // Answers what follows the prefix, or an empty string when the message starts differently,
    // which sends the caller on to the next case.
    const auto after = [&english](const std::string &prefix) {
        return english.compare(0, prefix.size(), prefix) == 0 ? english.substr(prefix.size()) : std::string();
    };
    if (dynamic_cast<const CLI::ExtrasError *>(&error)) {
        if (const std::string one = after("The following argument was not expected: "); !one.empty())
            return withValues(_("The following argument was not expected: %1"), {one});
        if (const std::string many = after("The following arguments were not expected: "); !many.empty())
            return withValues(_("The following arguments were not expected: %1"), {many});
    }
    // "--mode: 1 required MODE missing": an option given without its value.
    static const std::regex missingValue(R"(^(\S+): (\d+) required (\S+) missing$)");
    // The matches point into `english`, so that string has to outlive them.
    std::smatch value;
    if (dynamic_cast<const CLI::ArgumentMismatch *>(&error) && std::regex_match(english, value, missingValue))
        return withValues(_("%1: %2 required %3 missing"), {value[1], value[2], value[3]});
    // Only a single word before the suffix is taken as a name: "--dict is required" has its first
    // space at 6, where the suffix begins. "A subcommand is required" has one at 1 and stays as it
    // is.
    const std::string required = " is required";
    if (dynamic_cast<const CLI::RequiredError *>(&error) && english.size() > required.size() &&
        english.compare(english.size() - required.size(), required.size(), required) == 0 &&
        english.find(' ') == english.size() - required.size())
        return withValues(_("%1 is required"), {english.substr(0, english.size() - required.size())});
    return english;
}

// The count from fwrite can be ignored, since a failed write sets the stream's error flag and
// flushStandardOutput checks it.
bool printToStandardOutput(const std::string &program, const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    return flushStandardOutput(program);
}

} // namespace

const char *programVersion() { return KEYSPELL_VERSION; }

std::string inQuotes(std::string_view text)
{
    const std::string_view kept = cut(text, QuoteLimit);
    return "\"" + std::string(kept) + (kept.size() < text.size() ? "...\"" : "\"");
}

// Case matters and an empty name is refused too. The signature fits CommandLine::Check, so it can
// be passed to option() directly.
std::string checkKeypad(const std::string &name)
{
    if (name == "classic" || name == "modern")
        return {};
    return withValues(_("unknown keypad %1 (use classic or modern)"), {inQuotes(name)});
}

// program_ is declared before app_, so it already exists when app_ takes its pointer. The
// formatter and option defaults are set before any command can be added, because CLI11 copies them
// into a subcommand when it is created.
CommandLine::CommandLine(const std::string &description, const std::string &program)
    : program_(std::make_unique<CLI::App>(description, program)), app_(program_.get())
{
    app_->formatter(std::make_shared<HelpLayout>());
    app_->option_defaults()->group(_("Options"));
    app_->set_help_flag("-h,--help", _("Print this help and exit"));
    // The version text is left empty because parse() catches CallForVersion and prints its own.
    app_->set_version_flag("--version", std::string(), _("Print the version and exit"));
}

// Wraps a subcommand that its parent app owns, so program_ stays null.
CommandLine::CommandLine(CLI::App *command) : app_(command) {}

// Defined here because the unique_ptr needs the complete CLI::App to delete it, and the header
// only declares that class.
CommandLine::~CommandLine() = default;

void CommandLine::footer(const std::string &text) { app_->footer(text); }

// CLI11 keeps a reference to `value` and writes to it during parse(), so the variable must live
// until then. An empty check is not registered, since calling an empty std::function throws.
void CommandLine::option(const std::string &names, std::string &value, const std::string &help, const std::string &type,
                         const Check &check)
{
    CLI::Option *option = app_->add_option(names, value, help)->type_name(type);
    if (check)
        option->check(check);
}

void CommandLine::requiredOption(const std::string &names, std::string &value, const std::string &help,
                                 const std::string &type)
{
    app_->add_option(names, value, help)->required()->type_name(type);
}

void CommandLine::flag(const std::string &names, bool &value, const std::string &help)
{
    app_->add_flag(names, value, help);
}

// A name without dashes makes CLI11 treat it as positional; the empty type name keeps a type out
// of the help.
void CommandLine::argument(const std::string &name, std::string &value, const std::string &help)
{
    app_->add_option(name, value, help)->required()->type_name("");
}

void CommandLine::arguments(const std::string &name, std::vector<std::string> &values, const std::string &help)
{
    app_->add_option(name, values, help)->required()->type_name("");
}

// The constructor is private, so make_unique cannot reach it. The vector holds pointers, which
// keeps the returned reference valid when more commands are added.
CommandLine &CommandLine::command(const std::string &name, const std::string &description)
{
    commands_.push_back(std::unique_ptr<CommandLine>(new CommandLine(app_->add_subcommand(name, description))));
    return *commands_.back();
}

void CommandLine::group(const std::string &heading) { app_->group(heading); }

bool CommandLine::chosen() const { return app_->parsed(); }

// The three CallFor classes derive from ParseError, so they are caught before it; otherwise a
// request for help would be reported as an error. A failed write of the help or version turns
// success into ExitError.
int CommandLine::parse(int argc, char **argv)
{
    CLI::App &app = *app_;
    const std::string program = app.get_name();
    try {
        app.parse(argc, argv);
        return -1;
    } catch (const CLI::CallForHelp &) {
        // A program with commands describes them all in its own help.
        const auto mode = app.get_subcommands({}).empty() ? CLI::AppFormatMode::Normal : CLI::AppFormatMode::All;
        return printToStandardOutput(program, app.help("", mode)) ? ExitSuccess : ExitError;
    } catch (const CLI::CallForAllHelp &) {
        return printToStandardOutput(program, app.help("", CLI::AppFormatMode::All)) ? ExitSuccess : ExitError;
    } catch (const CLI::CallForVersion &) {
        const std::string version = program + " (Keyspell/32) " + KEYSPELL_VERSION + "\n" + KEYSPELL_COPYRIGHT + "\n";
        return printToStandardOutput(program, version) ? ExitSuccess : ExitError;
    } catch (const CLI::ParseError &error) {
        // Shortening comes last, so that arguments carried into a translated message are cut as
        // well.
        fail(program, shortenArguments(parseErrorText(error), argc, argv));
        std::fprintf(stderr, "%s\n", tryHelp(program).c_str());
        return ExitError;
    }
}

// Only std::bad_alloc is handled; any other exception passes on to the caller.
int runCatchingOutOfMemory(const std::string &program, const std::function<int()> &work)
{
    try {
        return work();
    } catch (const std::bad_alloc &) {
        return fail(program, _("out of memory"));
    }
}

std::string tryHelp(const std::string &program)
{
    return withValues(_("Try '%1 --help' for more information."), {program});
}

// Answering the status lets a caller report and leave in one step with `return fail(...)`.
int fail(const std::string &program, const std::string &message)
{
    std::fprintf(stderr, "%s: %s\n", program.c_str(), visibleOnTerminal(message).c_str());
    return ExitError;
}

bool flushStandardOutput(const std::string &program)
{
    // ferror also catches a write that failed earlier, even when this last flush has nothing left
    // to write and succeeds.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    fail(program, withValues(_("cannot write to standard output: %1"), {std::strerror(errno)}));
    return false;
}

} // namespace keyspell
