// Sends one automation request to a framework program and writes the answer fields to a file,
// one per line. Usage: automation_tool <process id> <answer file> [--retry] field...
// With --retry the tool waits for what the request needs: an "answer" is sent once a box is open,
// and any request is repeated until it is answered "ok", for a minute at the most (a generous
// deadline for a machine with every core busy).
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/framework/standin/automation_client.h"
#include "platform/framework/services.h"
#include "platform/framework/text_cp936.h"

using namespace lumo::framework;

int main() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(WideToCp936(wide[i]));
  LocalFree(wide);
  if (args.size() < 3) return 2;
  const DWORD pid = static_cast<DWORD>(std::stoul(args[0]));
  const std::string out_path = args[1];
  size_t first = 2;
  const bool retry = args[2] == "--retry";
  if (retry) ++first;
  std::vector<std::string> request(args.begin() + static_cast<std::ptrdiff_t>(first), args.end());
  auto client = AutomationClient::Connect(pid);
  if (!client) return 3;
  constexpr DWORD kDeadlineMs = 60000;
  const DWORD start = GetTickCount();
  auto answered = [](const std::optional<std::vector<std::string>>& fields, size_t at_least) {
    return fields && fields->size() >= at_least && (*fields)[0] == "ok";
  };
  if (retry && !request.empty() && request[0] == "answer") {
    // "boxes" answers "ok" and two or more fields per open box.
    while (!answered(client->Request({"boxes"}), 3) && GetTickCount() - start < kDeadlineMs) Sleep(50);
  }
  std::optional<std::vector<std::string>> answer;
  do {
    answer = client->Request(request);
    if (answered(answer, 1)) break;
    Sleep(50);
  } while (retry && GetTickCount() - start < kDeadlineMs);
  if (!answer) return 4;
  std::string text;
  for (const auto& field : *answer) text += field + "\n";
  if (!WriteFileBytes(out_path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) return 5;
  return !answer->empty() && (*answer)[0] == "ok" ? 0 : 1;
}
