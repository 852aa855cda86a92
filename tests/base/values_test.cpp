/*
 * Pins the value helpers to worked examples: times, rotations, UTF-8 text, percent coding and enum
 * names. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/math.h"
#include "base/text.h"
#include "base/url.h"

namespace Quorvane::Testing {
namespace {

TEST(DateTime, ReadsWhatItWritesAndRefusesTheRest) {
    const std::string text = "2026-03-01T09:30:00.1234567Z";
    EXPECT_EQ(DateTime::Parse(text)->ToRoundTripText(), text);
    // 11:00 at an offset of +01:30 is 09:30 in UTC, so both texts mean the same instant.
    EXPECT_EQ(DateTime::Parse("2026-03-01T11:00:00.1234567+01:30"), DateTime::Parse(text));
    EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:00Z")->UnixSeconds(), -62'135'596'800);
    for (const char* bad :
         {"", "2026-02-30T00:00:00Z", "2026-03-01", "2026-03-01T09:30:00Zx", "2026-03-01T24:00:00Z"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Math, RotationsAgreeWithEachOther) {
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 45, 0), Vec3(90, 120, 0)}) {
        // Compared as rotations, because different angle triples can stand for the same one, as at
        // a pitch of 90.
        EXPECT_LT(AngleBetween(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.1f);
        EXPECT_LT(Distance(LookRotation(Euler(angles) * kForward) * kForward, Euler(angles) * kForward), 1e-4f);
    }
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Text, CountsCharactersAndSurvivesMalformedOnes) {
    EXPECT_EQ(FirstCharacters("añ€😀z", 4), "añ€😀");
    // The cut-off sequence E2 82 counts as one character and the lone FF as another: a, E2 82, b,
    // FF. The literal is split because "b" would otherwise be read as a further hex digit of the
    // escape.
    EXPECT_EQ(CharacterCount("a\xE2\x82"
                             "b\xFF"),
              4u);
    EXPECT_EQ(PercentEncode("a&b=ñ /"), "a%26b%3D%C3%B1%20%2F");
    EXPECT_EQ(PercentDecode("a%26b%zz%4"), "a&b%zz%4");
}

enum class Sparse { none, Second = 2, Ranged_Axe = 7 };

TEST(EnumNames, KnowsOnlyTheMembers) {
    EXPECT_EQ(EnumName(Sparse::Ranged_Axe), "Ranged_Axe");
    EXPECT_EQ(ParseEnum<Sparse>("Second"), Sparse::Second);
    EXPECT_FALSE(ParseEnum<Sparse>(""));
    EXPECT_EQ(EnumValues<Sparse>().size(), 3u);
    for (const int number : {1, 99, -1}) EXPECT_EQ(EnumName(static_cast<Sparse>(number)), "");
}

}  // namespace
}  // namespace Quorvane::Testing
