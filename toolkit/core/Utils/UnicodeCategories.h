#pragma once
// Unicode category tests on single UTF-16 code units (surrogates are neither).
namespace KestruneTools::UnicodeCategories {

// Any letter category: upper, lower, title case, modifier or other letter.
bool IsLetter(char16_t c);
// A decimal digit of any script.
bool IsDigit(char16_t c);

}  // namespace KestruneTools::UnicodeCategories
