#pragma once
// What the engine offers a test automation channel for its own modal boxes. The channel (the
// window framework's, in the program) looks these up at run time in the module that made a box's
// window, so the engine includes nothing of it. Texts are UTF-16.
#include <cstdint>

#include "engine/abi/engine_abi.h"

#define LUMO_BOX_TESTING_EXPORTS(X) \
  X(DescribeBoxForTesting)          \
  X(AnswerBoxForTesting)

// Exported from a test program too, where the pop-ups are linked in.
#if defined(_WIN32)
#define LUMO_BOX_TESTING_API LUMO_ENGINE_API __declspec(dllexport)
#else
#define LUMO_BOX_TESTING_API LUMO_ENGINE_API
#endif

// Writes the title, the text and each button title of the engine box shown in `window`, each
// ended by a U+0000, to `out` (as much as `capacity` units hold). Answers the number of units
// the whole description needs, 0 when the window shows no engine box.
LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL DescribeBoxForTesting(EngineAddress window, char16_t* out,
                                                                    int32_t capacity);

// Presses a button of the engine box shown in `window`: the one titled `title` when it is not
// null, else the one at 0-based `index`; index -1 closes the box without a button. `typed`, when
// not null, first becomes the text of the box's input field. Answers 1 when done, 0 when the
// window shows no engine box, -1 when there is no such button, -2 when there is no input field.
LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL AnswerBoxForTesting(EngineAddress window, int32_t index,
                                                                  const char16_t* title, const char16_t* typed);
