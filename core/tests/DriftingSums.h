#pragma once

// Amounts whose double sums drift off the fen: the rows of the exact-money tests.

#include <vector>

namespace qm::testing {

// 24 lines of fen totalling 9241.60, whose double sum is 9241.599999999995: cut to cents it
// printed "…伍角玖分".
inline const std::vector<int> k24LinesOf9241_60 = {75054, 71717, 19262, 7037, 41831, 34429, 50634, 16333,
                                                   75093, 58103, 31634, 323,  56940, 6603,  3310,  60882,
                                                   18173, 70641, 22469, 6411, 35944, 62502, 41531, 57304};

inline std::vector<int> repeatedFen(int fen, int count)
{
    return std::vector<int>(static_cast<std::size_t>(count), fen);
}

struct DriftingSum {
    const char* name;
    std::vector<int> fen;
    const char* capitals;
};

// 190 lines of 98.50 add up exactly even in binary; 98.55 is the neighbour whose double sum
// is 18724.499999999935.
inline const DriftingSum kDriftingSums[] = {
    {"190 lines of 98.50", repeatedFen(9850, 190), "壹万捌仟柒佰壹拾伍元整"},
    {"190 lines of 98.55", repeatedFen(9855, 190), "壹万捌仟柒佰贰拾肆元伍角整"},
    {"24 lines totalling 9241.60", k24LinesOf9241_60, "玖仟贰佰肆拾壹元陆角整"},
};

} // namespace qm::testing
