#pragma once

// The inputs every reading and rendering benchmark uses, in plain standard
// types, so that the hardware and the software builds of the number rules
// measure exactly the same work.

#include <string>
#include <vector>

namespace bench_inputs {

// What users type: small integers, decimals, texts the pages wrote themselves
// (15 digits, exponents), blanks around, signs.
inline const std::vector<std::string> kFieldTexts = {
    "7",    "100",  "3.5",  "0.25", "1000", "5.15938758850098", "2.52810004894855E-5",
    " 7.1 ", "1e3", "-100", "150",  "1.5E-3", "12.5", "0.043", "404.496002197266", "20",
    "50",   "2.2",  "4.7",  "0.1",
};

// What the pages render: singles widened, and a few doubles.
inline const std::vector<float> kRenderedSingles = {
    5.159387588500977f, 515.9387817382812f, 404.496f, 2.5281e-5f, 0.025281f, 400.0000305f, 2063.8f, 20.63755f,
    25.000002f,         3.4395919f,         816.67f,  12.34f,     9.5905f,   8.9845f,       1.0f};
inline const std::vector<double> kRenderedDoubles = {1e15, 1234.5678, 0.00009, 123456.0, 99999.5};

}  // namespace bench_inputs
