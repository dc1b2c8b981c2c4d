// Unicode normalisation of UTF-8 text, in the language's four forms.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Numbered as the language numbers them.
enum class NormalizationForm { FormC = 1, FormD = 2, FormKC = 5, FormKD = 6 };

// Throws for text that is no UTF-8, and for a form that is none of the four.
std::string Normalize(std::string_view text, NormalizationForm form);

}  // namespace kv
