// The views of the camera rig. The grades leave room for ever more of the army.
#pragma once

#include "engine/resources/EnumNames.h"

enum class CameraTypeEnum {
    BEGINNER,
    FIRST_GRADE,
    SECOND_GRADE,
    THIRD_GRADE,
    FOURTH_GRADE,
    MERGING,
    HOUSES,
    CUSTCENE,
    FIFTH_GRADE,
    TEST_CHALLENGE_1,
    TEST_CHALLENGE_2,
    HANGAR
};
ENUM_NAMES(CameraTypeEnum, "BEGINNER", "FIRST_GRADE", "SECOND_GRADE", "THIRD_GRADE", "FOURTH_GRADE", "MERGING",
           "HOUSES", "CUSTCENE", "FIFTH_GRADE", "TEST_CHALLENGE_1", "TEST_CHALLENGE_2", "HANGAR");
