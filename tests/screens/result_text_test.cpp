// A frame's result as text: headed by the code the last lookup read, then every line as
// the frame shows it.

#include "screens/lookups.hpp"
#include "screens/result_rows.hpp"
#include "screens/result_text.hpp"

#include "fake_main_window.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platewise {
namespace {

struct ResultTextCase {
    const char* name;
    const char* vin;   // typed into the VIN box, then looked up; null: no VIN lookup
    const char* model; // typed into the model box, then looked up; null: no model lookup
    ResultFrame frame;
    const char* expected;
};

class ResultTextTest : public ::testing::TestWithParam<ResultTextCase> {};

TEST_P(ResultTextTest, HeadedByTheLookedUpCodeThenOneLinePerRow) {
    const ResultTextCase& c = GetParam();
    testing::FakeMainWindow window;
    // The lines as the window opens, before any lookup.
    for (std::size_t row = 0; row < vin_rows.size(); ++row)
        window.vin_lines[row] = vin_rows[row].design_caption;
    for (std::size_t row = 0; row < model_rows.size(); ++row)
        window.model_lines[row] = model_rows[row].row.design_caption;
    if (c.vin) {
        window.vin = c.vin;
        look_up_vin(window);
    }
    if (c.model) {
        window.model_number = c.model;
        look_up_model_number(window);
    }
    EXPECT_EQ(result_text(window, c.frame), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ResultTextTest,
    ::testing::Values(
        ResultTextCase{"vin_before_any_lookup", nullptr, nullptr, ResultFrame::vin,
                       "VIN\nManufacturer :\nEngine Type :\nVehicle Line :\nModel Change :\n"
                       "Body Type :\nRestraint System :\nCheck Digit :\nModel Year :\n"
                       "Manufacturer Plant :\nVehicle Serial Number :\n"},
        // Only the 17 characters that the rules read head the text.
        ResultTextCase{"vin_longer_than_17", "JN1RZ24S0LX000001XYZ", nullptr, ResultFrame::vin,
                       "VIN JN1RZ24S0LX000001\nManufacturer : Nissan Passenger Vehicle\n"
                       "Engine Type : VG30DE\nVehicle Line : Nissan 300ZX\nModel Change : Z32\n"
                       "Body Type : 2 Seater\nRestraint System : Standard\n"
                       "Check Digit : 0\nModel Year : 1990\nManufacturer Plant : Hiratsuka\n"
                       "Vehicle Serial Number : 000001\n"},
        // Rows that nothing matched keep their captions, as the window shows them.
        ResultTextCase{"short_vin", "JN1", nullptr, ResultFrame::vin,
                       "VIN JN1\nManufacturer : Nissan Passenger Vehicle\nEngine Type :\n"
                       "Vehicle Line :\nModel Change :\nBody Type :\nRestraint System :\n"
                       "Check Digit :\nModel Year :\nManufacturer Plant :\n"
                       "Vehicle Serial Number :\n"},
        // A lookup of one frame leaves the other frame's text as it was.
        ResultTextCase{"model_after_a_vin_lookup", "JN1RZ24S0LX000001", "KRLGZ32JASU",
                       ResultFrame::model,
                       "Model number KRLGZ32JASU\nRoof : T-Bar Roof\nEngine : VG30DE\n"
                       "Drive : Left Hand Drive\nSeats : 2+2\nTrim : Cloth\n"
                       "Transmission Type : Automatic\nEngine Type : Twin Turbo\n"
                       "Country : Non-California, USA\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platewise
