#pragma once
// The resume save's name in the save folder (the rules are the shell's: shell.h).

namespace brn {

inline constexpr char kResumeSaveFileName[] = "brnv4-resume.sv";

}  // namespace brn
