#pragma once

/// Whether this build runs under the address sanitizer, which makes a test several times slower and heavier: a
/// test that measures time or memory, or runs many rounds, takes that into account.
namespace Vontarel::Testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool Sanitized = true;
#elif defined(__has_feature)
inline constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool Sanitized = false;
#endif

} // namespace Vontarel::Testing
