// What both kinds of HTTP transfer share. Only http and https are spoken, on redirects too, and
// certificates and host names are always verified.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kv {

struct HttpHeader {
  std::string name;
  std::string value;  // one with a line break or a NUL fails the transfer before anything is sent
};

// Settings for the transfers that start from now on. Change them before any has started.
struct HttpSettings {
  // A transfer fails when nothing at all has moved for this long. No other time-out is longer.
  static inline std::chrono::milliseconds stallTimeout{10'000};
  // When set, the authorities in this PEM file are trusted in place of the system's.
  static inline std::string trustedCertificates;
};

// Throws an Argument error for a text that is not a well-formed http or https address.
void RequireHttpUrl(std::string_view url);

}  // namespace kv
