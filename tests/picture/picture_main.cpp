// The picture's tests; --update-golden (scripts/update-golden) rewrites the golden
// screenshots the game's own canvas draws.

#include <gtest/gtest.h>

#include "fixtures/golden_files.h"

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    brn::testing::ReadUpdateGoldenFlag(argc, argv);
    return RUN_ALL_TESTS();
}
