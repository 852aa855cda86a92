/*
 * Reads one price from small JSON texts, each broken at a different level, and checks that the
 * error names the file or the path to the field.
 */
#include "engine/content/data_field.h"

#include <gmock/gmock.h>

namespace Quorvane::Testing {
namespace {

TEST(DataField, AnErrorNamesTheFileAndTheField) {
    const auto read = [](const char* text) {
        // Returns a function instead of reading at once, since the matcher has to make the call
        // itself to catch what it throws.
        return [text] { DataField::Parse(text, "data/items.json")["items"].Items()[0]["price"].As<int>(); };
    };
    const auto fails = [](const char* message) {
        return testing::ThrowsMessage<ContentError>(testing::HasSubstr(message));
    };

    EXPECT_NO_THROW(read(R"({"items": [{"price": 3}]})")());
    EXPECT_THAT(read(R"({"items": [{"price": 3.5}]})"),
                fails("data/items.json: items[0].price: expected a whole number"));
    EXPECT_THAT(read(R"({"items": [{}]})"), fails("items[0]: \"price\" is missing"));
    EXPECT_THAT(read(R"({"items": 4})"), fails("items: expected a list"));
    EXPECT_THAT(read(R"({"items": )"), fails("data/items.json"));
}

}  // namespace
}  // namespace Quorvane::Testing
