// tracciato: compiles the built-in route scenario, or a route author's own
// descriptions, into the files the simulator loads.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "platform/byte_streams.h"
#include "platform/program_arguments.h"
#include "platform/standard_streams.h"
#include "platform/user_failure.h"
#include "tracciato_version.h"

namespace {

int run(int argc, char** argv) {
  // The commands report their own failures; anything that escapes them is a
  // fault of the program, still told in one line and a status.
  try {
    const std::vector<std::string> arguments = tracciato::program_arguments(argc, argv);
    std::vector<const char*> texts;
    texts.reserve(arguments.size());
    for (const std::string& argument : arguments) texts.push_back(argument.c_str());
    return tracciato::run_command_line(static_cast<int>(texts.size()), texts.data(),
                                       TRACCIATO_VERSION_TEXT);
  } catch (const std::bad_alloc&) {
    (void)std::fputs("tracciato: not enough memory to finish the command\n", stderr);
  } catch (const std::exception& failure) {
    (void)std::fprintf(stderr, "tracciato: %s\n", failure.what());
  } catch (...) {
    (void)std::fputs("tracciato: an unexpected failure\n", stderr);
  }
  return tracciato::exit_io_or_usage;
}

}  // namespace

int main(int argc, char** argv) {
  tracciato::write_standard_streams_as_bytes();
  const int status = run(argc, argv);
  // An answer cut short is a failure, whatever the command made of it.
  if (const auto failure = tracciato::standard_stream_failure()) {
    (void)std::fprintf(stderr, "tracciato: %s\n", failure->c_str());
    (void)std::fflush(stderr);
    return tracciato::exit_io_or_usage;
  }
  return status;
}
