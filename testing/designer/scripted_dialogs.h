// The file dialogs of the program under test, answered from a script: each line of `answers` is
// the path one dialog gives back (an empty line cancels it), and every dialog asked is logged with
// its fields: kind ("open" or "save"), preview, title, initial file, filter, folder, extension.
// The environment is inherited by programs started while the object lives.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/text/wide_text.h"
#include "platform/framework/services.h"

namespace lumo::designer {

class ScriptedDialogs {
 public:
  explicit ScriptedDialogs(const std::string& answers) {
    written_ = framework::WriteFileBytes(answers_, std::vector<uint8_t>(answers.begin(), answers.end()));
    SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_ANSWERS", TextToWide(answers_).c_str());
    SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_LOG", TextToWide(log_).c_str());
  }
  ~ScriptedDialogs() {
    SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_ANSWERS", nullptr);
    SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_LOG", nullptr);
    framework::DeleteFileAt(answers_);
    framework::DeleteFileAt(log_);
  }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  bool written() const { return written_; }

  // The logged dialogs, one line each, fields split at tabs.
  std::vector<std::vector<std::string>> Requests() const {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> fields(1);
    for (uint8_t byte : framework::ReadFileBytes(log_).value_or(std::vector<uint8_t>{})) {
      if (byte == '\r') continue;
      if (byte == '\n') {
        lines.push_back(std::move(fields));
        fields.assign(1, "");
      } else if (byte == '\t') {
        fields.emplace_back();
      } else {
        fields.back() += static_cast<char>(byte);
      }
    }
    return lines;
  }

 private:
  std::string answers_ = framework::NewTemporaryFileName("ans");
  std::string log_ = framework::NewTemporaryFileName("log");
  bool written_ = false;
};

}  // namespace lumo::designer
