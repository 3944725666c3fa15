#include "tests/recalc/MemberBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <vector>

#include "tests/support/TestSupport.h"

namespace member_blocks {

namespace {

// The cells of a table row ("a@c; b@c;...;"), without the alignment codes and padding blanks.
std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::istringstream in(row);
    for (std::string cell; std::getline(in, cell, ';');) {
        const size_t at = cell.find('@');
        if (at != std::string::npos) cell.erase(at);
        cell.erase(0, cell.find_first_not_of(' '));
        cells.push_back(cell);
    }
    return cells;
}

// The body rows of the table written under the text line `title` (rows whose first cell is a
// row number).
std::vector<std::vector<std::string>> TableUnder(const std::vector<std::string>& lines, const std::string& title)
{
    std::vector<std::vector<std::string>> rows;
    const std::string marker = "Text=" + title;
    auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.size() >= marker.size() && l.compare(l.size() - marker.size(), marker.size(), marker) == 0;
    });
    if (at == lines.end()) return rows;
    while (at != lines.end() && at->rfind("@Chart_Begin", 0) != 0) ++at;
    for (; at != lines.end() && at->rfind("@Chart_End", 0) != 0; ++at) {
        const std::vector<std::string> cells = Cells(*at);
        if (at->find("@c;") != std::string::npos && !cells.empty() && !cells[0].empty() &&
            std::isdigit(static_cast<unsigned char>(cells[0][0])))
            rows.push_back(cells);
    }
    return rows;
}

struct Block {
    int step;           // 1-based, from "施工ステップ N"
    int number;         // N of "N段目"
    std::string depth;  // as printed after "深度"
    std::string member; // the sentence after "ここで　"
};

// The blocks of the chapter under the heading `title`, up to the next chapter.
std::vector<Block> ChapterBlocks(const std::vector<std::string>& lines, const std::string& title)
{
    std::vector<Block> blocks;
    bool inside = false;
    int step = 0;
    for (const std::string& l : lines) {
        if (l.find("Section=1;") != std::string::npos) {
            inside = l.find("Text=" + title + ";") != std::string::npos;
            continue;
        }
        if (!inside) continue;
        const size_t text = l.find(";Text=");
        if (text == std::string::npos) continue;
        const std::string t = l.substr(text + 6);
        if (t.rfind("施工ステップ ", 0) == 0) {
            step = std::stoi(t.substr(std::string("施工ステップ ").size()));
        } else if (t.find("段目　深度　") != std::string::npos) {
            const std::string depth = t.substr(t.find("深度　") + std::string("深度　").size());
            blocks.push_back({step, std::stoi(t), depth.substr(depth.find_first_not_of(' ')), ""});
        } else if (t.rfind("ここで　", 0) == 0 && !blocks.empty()) {
            blocks.back().member = t.substr(std::string("ここで　").size());
        }
    }
    return blocks;
}

// What the report's input tables say each step's blocks must name: per step, the installed
// strut rows in table order, each with its depth and the member of its own level (the k-th
// strut row is the k-th row of the wale and strut table).
struct Expected {
    std::string depth;
    std::string member;  // catalogue name, as the member sentence starts
    std::string count;
};

std::map<int, std::vector<Expected>> ExpectedBlocks(const std::vector<std::string>& lines, bool wale)
{
    const auto steps = TableUnder(lines, "施工ステップ");
    const auto levels = TableUnder(lines, "腹起し・切梁");
    std::map<int, std::vector<Expected>> expected;
    int level = 0;
    for (const auto& row : steps) {
        if (row[2] != "切梁") continue;
        const auto& members = levels.at(level++);
        for (size_t s = 3; s < row.size(); ++s)
            if (row[s] == "○")
                expected[int(s) - 2].push_back(
                    {row[1], wale ? members[3] : members[7], wale ? members[5] : members[9]});
    }
    return expected;
}

}  // namespace

void ExpectEveryBlockNamesItsRowsMember(const std::string& report, bool wale)
{
    const std::vector<std::string> lines = testing_support::TextLines(report);
    const auto expected = ExpectedBlocks(lines, wale);
    const std::vector<Block> blocks = ChapterBlocks(lines, wale ? "腹起しの設計" : "切梁の設計");
    ASSERT_FALSE(expected.empty());
    std::map<int, int> seen;
    for (const Block& b : blocks) {
        SCOPED_TRACE(testing::Message() << (wale ? "wale" : "strut") << " step " << b.step << " block " << b.number);
        ASSERT_TRUE(expected.count(b.step));
        const auto& rows = expected.at(b.step);
        ASSERT_LE(b.number, int(rows.size()));
        EXPECT_EQ(b.number, ++seen[b.step]);
        const Expected& e = rows[b.number - 1];
        EXPECT_EQ(b.depth, e.depth + " m");
        EXPECT_EQ(b.member.rfind(e.member + " ", 0), 0u) << b.member;
        EXPECT_NE(b.member.find(e.count == "1" ? "を用いる。" : "を" + e.count + "本用いる"), std::string::npos)
            << b.member;
    }
    for (const auto& [step, rows] : expected) EXPECT_EQ(seen[step], int(rows.size())) << "step " << step;
}

}  // namespace member_blocks
