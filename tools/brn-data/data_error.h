#pragma once
// A fault in a data file or a CSV source, with the place it was found: line and column
// (the column is the CSV column, 1 for the first field). Line 0 means the whole file.

#include <stdexcept>
#include <string>

namespace brn::data {

class DataError : public std::runtime_error {
  public:
    DataError(int line, int column, const std::string& message)
        : std::runtime_error(message), line_(line), column_(column) {}

    int line() const { return line_; }
    int column() const { return column_; }

    // "file:line:column: message", or "file: message" for a fault of the whole file.
    std::string Format(const std::string& file) const {
        if (line_ == 0) return file + ": " + what();
        return file + ":" + std::to_string(line_) + ":" + std::to_string(column_) + ": " + what();
    }

  private:
    int line_;
    int column_;
};

}  // namespace brn::data
