/*
 * Turns a command line into one run of the game. RunProgram declares the shared options and the
 * program's own, parses them into one Request, and then prints the version, checks the content or
 * plays. A reader that meets a bad value throws, and RunProgram turns what is thrown into a
 * message and an exit status. The check and the play both build their Application from the
 * finished Options, so whatever changes an option has to come before that.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/check_content.h"
#include "app/game_types.h"
#include "engine/content/assets.h"
#include "engine/content/settings.h"
#include "engine/core/delegate.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/window.h"

using namespace engine;

namespace {

// Tells a mistake on the command line apart from a run that failed, which ends with EXIT_FAILURE.
constexpr int kUsageError = 2;
constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;

struct Request {
  Options options;
  bool wantsContentCheck = false;
  bool wantsVersion = false;
};

// std::from_chars stops at the first character that does not fit and still reports success, so the
// end is compared too: "12px" reads as 12 but ends before the "p", and gives nothing. An empty
// text, or a number too large for T, gives nothing either.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

// An empty name would otherwise mean the default folder, or the current one.
std::filesystem::path Folder(const std::string& text, const char* option) {
  if (text.empty()) throw CLI::ValidationError(option, "expected a folder's name");
  return text;
}

// "540x960" splits into two sides. With any other number of parts, or a side that is no number,
// the side counts as 0, which lies below kShortestSide and so ends in the same error as a size out
// of range.
void ReadSize(const std::string& text, Options& options) {
  const std::vector<std::string> sides = Split(text, 'x');
  const auto side = [&](std::size_t index) {
    const int pixels = sides.size() == 2 ? ParseWhole<int>(sides[index]).value_or(0) : 0;
    if (pixels >= kShortestSide && pixels <= kLongestSide) return pixels;
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
  };
  options.width = side(0);
  options.height = side(1);
}

void ReadSeed(const std::string& text, Options& options) {
  // The type is unsigned, so "-5" is refused rather than wrapped round to a huge seed.
  options.seed = ParseWhole<std::uint64_t>(text);
  if (!options.seed) throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
}

void ReadDate(const std::string& text, Options& options) {
  options.simulatedDate = DateTime::Parse(text);
  if (!options.simulatedDate) throw CLI::ValidationError("--date", "expected a date, as in 2026-06-01T12:00:00");
}

// The parser keeps references into `request` and fills them only when it parses, so `request` must
// stay where it is until then.
void DeclareOptions(CLI::App& parser, const Program& program, Request& request) {
  Options& options = request.options;
  const auto add = [&](const char* name, const char* value, const char* help,
                       void (*read)(const std::string&, Options&)) {
    // `read` is captured by value because it is a parameter of `add`, which has returned long
    // before the parser calls this.
    parser
        .add_option_function<std::string>(
            name, [read, &options](const auto& text) { read(text, options); }, help)
        ->type_name(value);
  };
  add("--data-dir", "FOLDER", "Where the saved game and the preferences are kept",
      [](const std::string& text, Options& into) { into.dataDir = Folder(text, "--data-dir"); });
  add("--content-dir", "FOLDER", "Where the scenes, models, pictures and sounds are",
      [](const std::string& text, Options& into) { into.contentDir = Folder(text, "--content-dir"); });
  add("--size", "WxH", "The screen's size in pixels (540x960)", ReadSize);
  add("--seed", "NUMBER", "Makes chance repeat itself", ReadSeed);
  // A program with a window does not know this option, so giving it there is a usage error.
  if (program.isHeadless) add("--date", "DATE", "Where the simulated clock starts (now)", ReadDate);
  parser.add_flag("--offline", options.offline, "Play as if there were no network");
  parser.add_option("--remote-config", options.remoteConfigUrl, "Where to fetch tuning values")->type_name("URL");
  parser.add_flag("--check-content", request.wantsContentCheck, "Report what is broken in the content, and exit");
  parser.add_flag("--version", request.wantsVersion, "Print the version, and exit");
}

// The parser writes through the option's pointer, which must stay valid until the command line is
// parsed. The value it points to is left as it was when the option is not given.
void DeclareOwnOption(CLI::App& parser, const OwnOption& option) {
  if (bool* const* flag = std::get_if<bool*>(&option.value)) {
    parser.add_flag(option.name, **flag, option.help);
  } else {
    std::visit([&](auto* value) { parser.add_option(option.name, *value, option.help); }, option.value);
  }
}

// Read without an application.
Settings ProductSettings(const Options& options) {
  Content::SetFolder(options.contentDir);
  return Settings();
}

int PrintVersion(const Options& options) {
  const Settings settings = ProductSettings(options);
  std::cout << settings.productName << ' ' << settings.version << '\n';
  return EXIT_SUCCESS;
}

// Takes a copy of the options, so that what it changes stays here.
int ReportContentProblems(Options options) {
  options.headless = true;
  // Checking saves nothing, so it needs no data folder of the player's; and checks may run side by side.
  std::optional<ScratchFolder> scratch;
  // A folder given with --data-dir is used as it is, and none is made. The scratch folder is
  // declared before the application and so destroyed after it, when nothing uses its files any
  // more.
  if (options.dataDir.empty()) options.dataDir = scratch.emplace("torvane-check").path;
  // Not used by name below, but CheckContent looks at the content of the running application, so
  // it has to exist by then.
  const Application application(options, GameTypes());
  const std::vector<std::string> problems = CheckContent();
  for (const std::string& problem : problems) std::cerr << problem << '\n';
  if (!problems.empty()) return EXIT_FAILURE;
  std::cout << "The content is in order.\n";
  return EXIT_SUCCESS;
}

int Play(const Program& program, Options options) {
  CatchQuitSignals();
  options.headless = program.isHeadless;
  // Only fills the gap: a date given with --date stays.
  if (program.isHeadless && !options.simulatedDate) options.simulatedDate = DateTime::Now();
  // Comes after the defaults and before the application is built, so a program can still change
  // any option, the clock and `headless` included.
  CallIfSet(program.prepare, options);
  Application application(options, GameTypes());
  application.LoadFirstScene();
  program.play(application);
  return EXIT_SUCCESS;
}

}  // namespace

// mkdtemp writes the folder's real name over the six X's, so it needs a string of its own to
// change. If it fails, the constructor throws, the destructor never runs, and nothing is removed.
ScratchFolder::ScratchFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // With an error code, a removal that fails leaves files behind instead of throwing out of a
  // destructor.
  std::filesystem::remove_all(path, ignored);
}

int RunProgram(const Program& program, int argc, const char* const* argv) {
  Request request;
  // The default, set before parsing so that --content-dir can replace it.
  request.options.contentDir = CONTENT_DIR;
  CLI::App parser(program.description, program.name);
  DeclareOptions(parser, program, request);
  for (const OwnOption& option : program.ownOptions) DeclareOwnOption(parser, option);
  try {
    parser.parse(argc, argv);
    // With both flags given, the version wins and nothing is checked.
    if (request.wantsVersion) return PrintVersion(request.options);
    if (request.wantsContentCheck) return ReportContentProblems(request.options);
    return Play(program, request.options);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so it must be caught first, or --help would end as a
    // usage error.
    std::cout << parser.help();
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    std::cerr << program.name << ": " << error.what() << " (see --help)\n";
    return kUsageError;
  } catch (const FolderInUse& error) {
    std::cerr << program.name << ": " << error.what() << '\n';
    // Whoever started the game from a desktop sees no standard error.
    if (!program.isHeadless) ShowMessage(ProductSettings(request.options).productName, error.what());
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << program.name << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
