#pragma once
// Whether this is a sanitizer build (AddressSanitizer or ThreadSanitizer), as gcc and clang
// each say it. Such a build has an allocator of its own, frames several times larger, and
// shadow memory that takes terabytes of address space.

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SX_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SX_SANITIZED_BUILD 1
#endif
#endif

#ifdef SX_SANITIZED_BUILD
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
