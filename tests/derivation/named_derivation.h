// SPDX-License-Identifier: MIT
#pragma once

#include "derivation/derivation.h"
#include "derivation/numeric_check.h"

#include <string_view>

// The derivation and its check of a function given by its Russian name
// ("th"), in Russian, as the tests read them.
namespace named {

inline engine::Function Function(std::string_view name)
{
    return *engine::FunctionNamed(name, engine::kRussianNaming);
}

inline derivation::Derivation Derive(std::string_view name, int n)
{
    return derivation::Derive(
        Function(name), n, engine::kRussianNaming, derivation::kRussianWording);
}

inline derivation::Check CheckAt(std::string_view name, int n, std::string_view x)
{
    return derivation::CheckAt(
        Function(name), n, x, engine::kRussianNaming, derivation::kRussianWording);
}

inline derivation::Check CheckExpansionAt(
    std::string_view name, int n, const derivation::Formula& expansion, std::string_view x)
{
    return derivation::CheckExpansionAt(
        Function(name), n, expansion, x, engine::kRussianNaming, derivation::kRussianWording);
}

}  // namespace named
