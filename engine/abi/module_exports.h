#pragma once
// Every export of the engine module, one X(Name) each: the lists of the ABI's export headers in
// one list. The build's export-list generator (export_list_gen.cpp) expands it into the DLL's
// .def file, its address table and the names the loaders check.
#include "engine/abi/block_exports.h"
#include "engine/abi/box_testing_exports.h"
#include "engine/abi/browser_exports.h"
#include "engine/abi/charts_exports.h"
#include "engine/abi/controls_exports.h"
#include "engine/abi/items_exports.h"
#include "engine/abi/popups_exports.h"
#include "engine/abi/record_exports.h"
#include "engine/abi/shell_exports.h"
#include "engine/abi/skininfo_exports.h"
#include "engine/abi/input_testing_exports.h"

#define LUMO_ENGINE_MODULE_EXPORTS(X) \
  LUMO_BLOCK_EXPORTS(X)               \
  LUMO_BOX_TESTING_EXPORTS(X)         \
  LUMO_BROWSER_EXPORTS(X)             \
  LUMO_CHARTS_EXPORTS(X)              \
  LUMO_CONTROL_EXPORTS(X)             \
  LUMO_ITEMS_EXPORTS(X)               \
  LUMO_POPUPS_EXPORTS(X)              \
  LUMO_RECORD_EXPORTS(X)              \
  LUMO_SHELL_EXPORTS(X)               \
  LUMO_SKININFO_EXPORTS(X)            \
  LUMO_INPUT_TESTING_EXPORTS(X)
