/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "support/TempFolder.h"

#include "core/Random.h"

namespace lumora::test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / ("lumora-test-" + NewGuid())) {
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code reports failure without throwing, since an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace lumora::test
