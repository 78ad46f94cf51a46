// Sends automation requests to a framework program and writes the answer fields to a file, one
// per line, the answers one after the other.
// Usage: automation_tool <process id> <answer file> [--retry] field... [--then field...]...
// "--then" starts the next request, sent once the one before has been answered; the tool stops at
// the first request not answered "ok". With --retry the tool waits for what each request needs:
// an "answer" is sent once a box is open, and any request is repeated until it is answered "ok",
// for a minute at the most (a generous deadline for a machine with every core busy).
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/text/wide_text.h"
#include "platform/framework/standin/automation_client.h"
#include "platform/framework/services.h"

using namespace lumo::framework;
using lumo::WideToText;

int main() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(WideToText(wide[i]));
  LocalFree(wide);
  if (args.size() < 3) return 2;
  const DWORD pid = static_cast<DWORD>(std::stoul(args[0]));
  const std::string out_path = args[1];
  size_t first = 2;
  const bool retry = args[2] == "--retry";
  if (retry) ++first;
  std::vector<std::vector<std::string>> requests(1);
  for (size_t i = first; i < args.size(); ++i) {
    if (args[i] == "--then") {
      requests.emplace_back();
    } else {
      requests.back().push_back(args[i]);
    }
  }
  auto client = AutomationClient::Connect(pid);
  if (!client) return 3;
  constexpr DWORD kDeadlineMs = 60000;
  const DWORD start = GetTickCount();
  auto answered = [](const std::optional<std::vector<std::string>>& fields, size_t at_least) {
    return fields && fields->size() >= at_least && (*fields)[0] == "ok";
  };
  std::string text;
  bool all_ok = true;
  for (const std::vector<std::string>& request : requests) {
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
    for (const auto& field : *answer) text += field + "\n";
    all_ok = answered(answer, 1);
    if (!all_ok) break;
  }
  if (!WriteFileBytes(out_path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) return 5;
  return all_ok ? 0 : 1;
}
