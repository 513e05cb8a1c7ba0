#pragma once
// The run's guard against deep recursion: programs run on a thread with a large stack, and
// calls fail with a run-time error before that stack is used up.

#include <cstddef>
#include <cstdint>
#include <functional>

// Stack the run thread asks for; the address space is reserved, pages come as they are used.
inline constexpr size_t kRunStackSize = size_t(512) << 20;
// What is kept free below the deepest call: room for a statement, a built-in and a dialog.
inline constexpr size_t kStackReserve = size_t(1) << 20;

// The lowest address the current thread's calls may reach, keeping [reserve] bytes free;
// 0 when the stack's bounds cannot be found.
uintptr_t CurrentStackLimit(size_t reserve = kStackReserve);

// Runs [work] on a new thread with a stack of [stackSize] bytes and waits for it.
void RunOnLargeStack(const std::function<void()>& work, size_t stackSize = kRunStackSize);
