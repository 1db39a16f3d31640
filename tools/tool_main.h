#pragma once
// The entry of a command-line tool, the same on every system: the arguments arrive as
// UTF-8 (on Windows from the wide command line, so that file names keep their Japanese
// characters), and standard output and error carry bytes as written (\n stays \n).
//
// A tool writes `int Run(const std::vector<std::string>& args)` and then
//   #ifdef _WIN32
//   int wmain(int argc, wchar_t** argv) { return brn::RunTool(argc, argv, Run); }
//   #else
//   int main(int argc, char** argv) { return brn::RunTool(argc, argv, Run); }
//   #endif

#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "world/file_access.h"
#endif

namespace brn {

using ToolBody = int (*)(const std::vector<std::string>& args);

#ifdef _WIN32
inline int RunTool(int argc, wchar_t** argv, ToolBody run) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(Utf8FromPath(argv[i]));
    return run(args);
}
#else
inline int RunTool(int argc, char** argv, ToolBody run) { return run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif

}  // namespace brn
