/*
 * Checks that a record listing its fields with LUMORA_JSON_FIELDS survives the way to text and
 * back, and that unfit text throws JsonError.
 */
#include <gtest/gtest.h>

#include "core/JsonRecord.h"

namespace lumora {
namespace {

struct Sample {
    std::int64_t cash = 0;
    float clock = 0;
    int day = 1;
    std::string name;
    JsonList<int> lots;
    LUMORA_JSON_FIELDS(cash, clock, day, name, lots)
};

TEST(JsonRecord, RoundTripsExactlyInDeclaredOrder) {
    // The cash is 2^53 + 1, which a double would round to 9007199254740992.
    const std::string text = WriteJson(Sample{9007199254740993, 0.1f, 2, "\"é\"\n", {1, 2}});
    EXPECT_EQ(text, R"({"cash":9007199254740993,"clock":0.1,"day":2,"name":"\"é\"\n","lots":[1,2]})");
    EXPECT_EQ(WriteJson(ReadJson<Sample>(text)), text);
}

TEST(JsonRecord, TellsAMissingListFromAnEmptyOne) {
    EXPECT_TRUE(ReadJson<Sample>("{}").lots.missing);
    EXPECT_TRUE(ReadJson<Sample>(R"({"lots":null})").lots.missing);
    EXPECT_FALSE(ReadJson<Sample>(R"({"lots":[]})").lots.missing);
}

TEST(JsonRecord, RefusesBadTextsWithAnError) {
    // Some numbers are well formed but too large: 4294967296 is 2^32 and would wrap to 0 in a
    // 32-bit int, and 1e39 passes the float maximum of about 3.4e38. The last text nests deeply
    // under an unknown key, so skipping a value must not exhaust the stack either.
    const std::string texts[] = {
        "",
        "[]",
        R"({"day":2)",
        R"({"day":"2"})",
        R"({"day":2.5})",
        R"({"day":4294967296})",
        R"({"cash":1e19})",
        R"({"clock":NaN})",
        R"({"clock":1e39})",
        R"({"lots":{}})",
        R"({"other":)" + std::string(100000, '['),
    };
    for (const std::string& text : texts) EXPECT_THROW(ReadJson<Sample>(text), JsonError) << text.substr(0, 30);
}

}  // namespace
}  // namespace lumora
