// Byte form of the test automation channel's requests and answers: a list of text fields,
// int32 count, then per field int32 length and its bytes (little-endian). The first field of a
// request is the command, of an answer "ok" or "error".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo::framework {

// WM_COPYDATA dwData values of the channel.
inline constexpr uintptr_t kAutomationRequest = 0x4C554D31;  // "LUM1"
inline constexpr uintptr_t kAutomationAnswer = 0x4C554D32;   // "LUM2"
inline constexpr size_t kAutomationMaxFields = 65536;

// Window class of the framework's automation window; its title is kAutomationTitlePrefix + pid.
inline constexpr char16_t kAutomationClassName[] = u"LumoFrameworkAutomation";
inline constexpr std::string_view kAutomationTitlePrefix = "LumoAutomation.";

std::vector<uint8_t> EncodeAutomationFields(std::span<const std::string> fields);
// No fields, and a failure that says why and where, when the bytes are not exactly one well-formed
// field list.
ReadResult<std::vector<std::string>> DecodeAutomationFields(std::span<const uint8_t> bytes);

}  // namespace lumo::framework
