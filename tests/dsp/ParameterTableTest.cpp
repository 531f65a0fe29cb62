/*
 * Checks the shape of parameterTable: 55 distinct non-null names, every row linear, each default
 * within the normalised range 0..1, and each minimum below its maximum. A second test pins the
 * index, name, default and range of five particular rows.
 */
#include "engine/dsp/ParameterTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

TEST (ParameterTable, HasFiftyFiveUniquelyNamedLinearRowsWithDefaultsInRange)
{
    std::set<std::string> names;

    for (uint32_t i = 0; i < parameterCount; ++i)
    {
        const auto& row = parameterTable[i];
        // ASSERT rather than EXPECT, so a null name stops the test before it is inserted into the
        // set.
        ASSERT_NE (row.name, nullptr) << i;
        EXPECT_TRUE (names.insert (row.name).second) << row.name;
        EXPECT_EQ (row.curve, parameterCurveLinear) << row.name;
        EXPECT_GE (row.defaultValue, 0.0f) << row.name;
        EXPECT_LE (row.defaultValue, 1.0f) << row.name;
        EXPECT_LT (row.minimum.f, row.maximum.f) << row.name;
    }

    // Counting distinct names also proves the 55 rows carry no duplicate names.
    EXPECT_EQ (names.size(), 55u);
}

TEST (ParameterTable, RowsThatOtherPartsOfTheInstrumentRelyOn)
{
    struct Row
    {
        uint32_t index;
        const char* name;
        float def, lo, hi;
    };
    const Row rows[] = {
        { 0, "Main Volume", 0.5f, 0.0f, 1.0f },
        { 34, "Delay tempo", 0.3f, 60.0f, 240.0f },
        { 41, "Chorus Depth", 0.2f, 0.0f, 0.01f },
        { 50, "Pitch Bend range", 0.0909f, 1.0f, 12.0f },
        { 54, "Delay length multiplier", 0.6f, 0.0f, 5.0f },
    };

    for (const auto& r : rows)
    {
        const auto& row = parameterTable[r.index];
        EXPECT_STREQ (row.name, r.name);
        // Exact comparison: the defaults and bounds must match these float literals bit for bit.
        EXPECT_EQ (row.defaultValue, r.def) << r.name;
        EXPECT_EQ (row.minimum.f, r.lo) << r.name;
        EXPECT_EQ (row.maximum.f, r.hi) << r.name;
    }
}
