#pragma once

#include <ostream>
#include <string>
#include <tuple>

// A row of a table of cases; its name names the generated test and is what a failure prints.
struct NamedCase {
    const char* name;
};

inline std::ostream& operator<<(std::ostream& out, const NamedCase& namedCase) {
    return out << namedCase.name;
}

// Names each generated test after its case: INSTANTIATE_TEST_SUITE_P(..., caseName).
inline const auto caseName = [](const auto& info) { return std::string(info.param.name); };

// Names each generated test after the cases of its tuple, one after another.
inline const auto tupleCaseName = [](const auto& info) {
    return std::apply([](const auto&... cases) { return (std::string(cases.name) + ...); },
                      info.param);
};
