#pragma once
// The stand-in's automation channel (node_test_hooks.h): a message-only window another process
// drives by WM_COPYDATA, made when the library starts if the environment asks for it.

namespace lumo::node {

void StartAutomation();
void StopAutomation();

}  // namespace lumo::node
