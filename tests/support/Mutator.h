#pragma once
// Seeded damage for the readers' fuzz tests: the same seed gives the same
// mutations on every machine, so a failure names a mutation that can be
// replayed. Text mutations know JSON a little (numbers, values, brackets);
// byte mutations know the table file's little-endian Int32s.
//
//   Mutator damage(2024);
//   for (int i = 0; i < 300; ++i) {
//       Mutation m = damage.Json(original);
//       ...  // feed m.bytes to the reader; SCOPED_TRACE(m.what)
//   }

#include <cstdint>
#include <random>
#include <string>

namespace lg::test {

struct Mutation {
    std::string bytes;
    std::string what;  // "truncated at 120", "deep nesting", ... for failure messages
};

class Mutator {
public:
    explicit Mutator(uint32_t seed) : mRng(seed) {}

    /// One to three mutations of a JSON text: truncations, byte flips,
    /// deletions and insertions, a value replaced by one of another type, a
    /// number out of every range (1e999, 2^64, -2^31 - 1, ...), nesting far
    /// deeper than any reader allows, a list grown large.
    Mutation Json(const std::string& text);
    /// One to three mutations of binary data: truncations, flips, deletions,
    /// insertions, a 4-byte little-endian whole number set to an extreme.
    Mutation Bytes(const std::string& bytes);

    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(mRng); }

private:
    void ByteMutation(std::string& bytes, std::string& what);
    void JsonMutation(std::string& text, std::string& what);

    std::mt19937 mRng;
};

}  // namespace lg::test
