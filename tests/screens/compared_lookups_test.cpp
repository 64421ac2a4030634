// The lookup results that every frontend writes for the compared typed texts, as the lookups
// give them from the main window's opening state.

#include "screens/compared_lookups.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platewise {
namespace {

TEST(ComparedLookups, EveryCodeCellAndDescriptionLineOfBothFramesInItsOrder) {
    const auto names = compared_result_controls();
    ASSERT_EQ(names.size(), 36u);
    EXPECT_EQ(names.front(), "Label1");
    EXPECT_EQ(names[1], "Label11");
    EXPECT_EQ(names[20], "Label22");
    EXPECT_EQ(names.back(), "Label41");
}

TEST(ComparedLookups, TypedIntoTheEntryBoxesAndPressedWithTheTwoButtons) {
    const LookupControls names = compared_lookup_controls();
    EXPECT_EQ(names.vin_box, "Text1");
    EXPECT_EQ(names.model_box, "Text2");
    EXPECT_EQ(names.vin_button, "Command2");
    EXPECT_EQ(names.model_button, "Command1");
}

TEST(ComparedLookups, ExpectedResultsAreWhatTheLookupsShow) {
    const std::string text = expected_lookup_results();
    // The worked examples, decoded in full.
    EXPECT_NE(text.find("lookup vin \"JN1RZ24S0LX000001\" model \"KRLGZ32JASU\"\n"
                        "  Label1 \"JN1\"\n"
                        "  Label11 \"Manufacturer : Nissan Passenger Vehicle\"\n"),
              std::string::npos);
    EXPECT_NE(text.find("  Label41 \"Country : Non-California, USA\"\n"), std::string::npos);
    // Markup is a text like any other: cut into pieces, decoding nothing.
    EXPECT_NE(text.find("lookup vin \"<img src=x onerror=alert(1)>\" model "
                        "\"<b>KRLGZ32JASU</b>\"\n  Label1 \"<im\"\n"
                        "  Label11 \"Manufacturer :\"\n"),
              std::string::npos);
    // An emoji is one character of a piece.
    EXPECT_NE(text.find("  Label1 \"JN1\"\n  Label11 \"Manufacturer : Nissan Passenger "
                        "Vehicle\"\n  Label2 \"\U0001F697\"\n"),
              std::string::npos);
}

TEST(ComparedLookups, AMissingCaptionShowsAsMissing) {
    const std::string text = format_lookup_results({"JN1", "K"}, {"JN1"});
    EXPECT_NE(text.find("  Label1 \"JN1\"\n  Label11 <missing>\n"), std::string::npos);
}

} // namespace
} // namespace platewise
