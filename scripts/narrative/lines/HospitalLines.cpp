// The hospital.
#include "scripts/narrative/lines/ChapterLines.h"

namespace {

// Holds the hospital's four lines, "A 0" to "A 3", as one run numbered without a gap, and wraps
// them in a list.
const LineRow kHospital[] = {
    {"A 0", "A hospital room. How did I get here?"},
    {"A 1", "The machines beep along with my heart."},
    {"A 2", "The doctors are talking outside the door.\nThey keep using a long word I don't know."},
    {"A 3", "I'll wait for them to explain.\nI'm too tired to get up anyway."},
};

}  // namespace

const LineList kHospitalLines = ListOf(kHospital);
