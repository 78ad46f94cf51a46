// main() of every Windows test program. Once the results are printed it ends the process with
// TerminateProcess rather than by returning. Under wine64 a normal exit hangs up the process's
// link to the Wine server before the C runtime's and the loaded libraries' exit work runs, and the
// server kills a process that is still there half a second later: on a busy machine a program whose
// tests had all passed ended "Killed", and its test failed. TerminateProcess ends the process in
// one step, with the link still up until the process is gone.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
  return result;
}
