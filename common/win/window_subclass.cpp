#include "common/win/window_subclass.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <type_traits>
#include <vector>

namespace lumo::win {
namespace {

struct Link {
  SubclassProc proc;
  UINT_PTR id;
  DWORD_PTR data;
  bool removed = false;  // taken out while a message was in hand: erased when none is
};

struct Chain {
  WNDPROC original = nullptr;
  std::vector<Link> links;  // in the order added; the last runs first
  size_t next = 0;          // for the message in hand, the links below this index are still to run
  int messages_in_hand = 0;
  bool ended = false;  // WM_NCDESTROY has passed: freed when the last message in hand returns
};

LRESULT CALLBACK ChainProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// One chain per module: the property's name holds the address of this module's chain procedure.
// The name is read by every message, also by those a window gets while the program exits, after
// the static objects are destroyed: it lives in storage that nothing destroys.
struct ChainName {
  wchar_t text[48] = L"LumoSubclassChain.";
};
static_assert(std::is_trivially_destructible_v<ChainName>);

ChainName MakeChainName() {
  ChainName name;
  wchar_t digits[24];
  int count = 0;
  for (auto address = reinterpret_cast<uintptr_t>(&ChainProc); count == 0 || address != 0; address /= 10) {
    digits[count++] = static_cast<wchar_t>(L'0' + address % 10);
  }
  size_t at = std::wcslen(name.text);
  while (count > 0) name.text[at++] = digits[--count];
  name.text[at] = L'\0';
  return name;
}

const wchar_t* PropertyName() {
  static const ChainName name = MakeChainName();
  return name.text;
}

// A chain belongs to the thread of its window: the system delivers the window's messages there,
// and the chain's list is changed only between them.
bool OfThisThread(HWND window) { return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId(); }

Chain* ChainOf(HWND window) { return static_cast<Chain*>(GetPropW(window, PropertyName())); }

bool ChainOnTop(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == &ChainProc;
}

void Detach(HWND window, const Chain& chain) {
  if (ChainOnTop(window)) SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain.original));
  RemovePropW(window, PropertyName());
}

// With no message in hand: the links taken out are erased, and an empty chain on top gives the
// window its own procedure back.
void Settle(HWND window, Chain* chain) {
  std::erase_if(chain->links, [](const Link& link) { return link.removed; });
  if (chain->links.empty() && ChainOnTop(window)) {
    Detach(window, *chain);
    delete chain;
  }
}

LRESULT RunNext(Chain& chain, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  while (chain.next > 0) {
    // A copy: the procedure may add links, and the vector may move.
    const Link link = chain.links[--chain.next];
    if (!link.removed) return link.proc(window, message, wparam, lparam, link.id, link.data);
  }
  return CallWindowProcW(chain.original, window, message, wparam, lparam);
}

LRESULT CALLBACK ChainProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Chain* chain = ChainOf(window);
  if (!chain) return DefWindowProcW(window, message, wparam, lparam);
  ++chain->messages_in_hand;
  const size_t outer_next = chain->next;  // a message sent while another is in hand
  chain->next = chain->links.size();
  const LRESULT result = RunNext(*chain, window, message, wparam, lparam);
  chain->next = outer_next;
  if (message == WM_NCDESTROY && !chain->ended) {
    chain->ended = true;
    Detach(window, *chain);
  }
  if (--chain->messages_in_hand == 0) {
    if (chain->ended) {
      delete chain;
    } else {
      Settle(window, chain);
    }
  }
  return result;
}

}  // namespace

bool AddSubclass(HWND window, SubclassProc proc, UINT_PTR id, DWORD_PTR data) {
  if (!proc || !IsWindow(window) || !OfThisThread(window)) return false;
  Chain* chain = ChainOf(window);
  if (!chain) {
    auto made = std::make_unique<Chain>();
    if (!SetPropW(window, PropertyName(), made.get())) return false;
    made->original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChainProc)));
    if (!made->original) {
      RemovePropW(window, PropertyName());
      return false;
    }
    chain = made.release();
  }
  const auto same = [&](const Link& link) { return !link.removed && link.proc == proc && link.id == id; };
  if (const auto it = std::find_if(chain->links.begin(), chain->links.end(), same); it != chain->links.end()) {
    it->data = data;
  } else {
    chain->links.push_back({proc, id, data});
  }
  return true;
}

bool RemoveSubclass(HWND window, SubclassProc proc, UINT_PTR id) {
  if (!IsWindow(window) || !OfThisThread(window)) return false;
  Chain* chain = ChainOf(window);
  if (!chain) return false;
  const auto same = [&](const Link& link) { return !link.removed && link.proc == proc && link.id == id; };
  const auto it = std::find_if(chain->links.begin(), chain->links.end(), same);
  if (it == chain->links.end()) return false;
  it->removed = true;
  if (chain->messages_in_hand == 0) Settle(window, chain);
  return true;
}

LRESULT CallNextSubclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Chain* chain = ChainOf(window);
  return chain ? RunNext(*chain, window, message, wparam, lparam) : 0;
}

}  // namespace lumo::win
