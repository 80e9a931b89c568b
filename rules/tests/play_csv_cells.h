#pragma once
// Reading the CSV copies in rules/play/data for the table tests: quoted
// cells with commas, doubled quotes, one row per line.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vellamor::play_data {

inline std::vector<std::vector<std::string>> read_csv(const std::string& name) {
    std::ifstream in(std::string(VELLAMOR_PLAY_DATA_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false, any = false;
    const std::string all = text.str();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char ch = all[i];
        if (quoted) {
            if (ch == '"' && i + 1 < all.size() && all[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                cell += ch;
            }
        } else if (ch == '"') {
            quoted = any = true;
        } else if (ch == ',') {
            row.push_back(cell);
            cell.clear();
        } else if (ch == '\n') {
            row.push_back(cell);
            rows.push_back(row);
            row.clear();
            cell.clear();
        } else if (ch != '\r') {
            cell += ch;
        }
    }
    if (!cell.empty() || !row.empty()) {
        row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

inline std::string optional_text(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string();
}

// A cost or weight parsed from its text: the lowest value of a range ("5-100"),
// scaled (100 copper pieces to the gold piece, ten tenths to the pound).
inline void expect_lowest(const std::string& text, std::optional<int> parsed, int scale) {
    if (text.empty()) {
        EXPECT_FALSE(parsed) << text;
        return;
    }
    const std::string first = text.substr(0, text.find('-'));
    const double value = std::stod(first) * scale;
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, static_cast<int>(value + 0.5)) << text;
}

template <typename Table>
void expect_table_matches_csv(const Table& table, const std::string& name) {
    const auto rows = read_csv(name);
    ASSERT_FALSE(rows.empty()) << name;
    ASSERT_EQ(rows.size() - 1, table.size()) << name;
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(cells_of(table[i]), rows[i + 1]) << name << " row " << i + 2;
}

}  // namespace vellamor::play_data
