#include <gmock/gmock.h>

/// The SDK's, or the game's too: each test program links one of the two files beside this one.
void RegisterTypesUnderTest();

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    RegisterTypesUnderTest();
    return RUN_ALL_TESTS();
}
