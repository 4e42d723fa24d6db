/*
 * Converts between rows of 8-bit pixels and a run-length byte stream made of pairs: a count of
 * 1..255 followed by the byte to repeat, or a zero followed by an escape code or an absolute-run
 * length. encodeRow emits one row's pairs and absolute runs and leaves the escape that ends the
 * row to its caller. decode reads a whole stream, closes a row at either the end-of-line or the
 * end-of-bitmap escape, and checks each row against the width.
 */
#include "rle8.h"

#include <algorithm>

namespace tervak::rle8 {

namespace {

// Counts how many bytes from start equal row[start], at least 1 and at most runLimit; for
// {5,5,5,7} from 0 it returns 3.
std::size_t repeatsAt(std::span<const std::uint8_t> row, std::size_t start)
{
    std::size_t end = start + 1;
    while (end < row.size() && row[end] == row[start] && end - start < runLimit)
        ++end;
    return end - start;
}

} // namespace

std::vector<std::uint8_t> encodeRow(std::span<const std::uint8_t> row)
{
    std::vector<std::uint8_t> out;
    std::size_t i = 0;
    while (i < row.size()) {
        const std::size_t run = repeatsAt(row, i);
        // Even a run of two goes out as a pair, so each byte gathered into a literal stretch
        // differs from the one after it.
        if (run >= 2) {
            out.push_back(static_cast<std::uint8_t>(run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        // Gather pixels until a repeat starts; two-pixel stretches go out as single runs,
        // since absolute counts of 1 and 2 are escapes.
        std::size_t end = i + 1;
        // The runLimit check keeps a literal stretch's count within its one length byte.
        while (end < row.size() && end - i < runLimit && repeatsAt(row, end) < 2)
            ++end;
        const std::size_t count = end - i;
        // Example: {1,2,3,3} gathers {1,2}, stopping at the pair of 3s, and emits 1 1 1 2 then 2
        // 3; {1,2,3} instead becomes 0 3 1 2 3 0.
        if (count < 3) {
            for (std::size_t k = i; k < end; ++k) {
                out.push_back(1);
                out.push_back(row[k]);
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(count));
            out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(i),
                       row.begin() + static_cast<std::ptrdiff_t>(end));
            if (count % 2 != 0)
                out.push_back(0); // absolute runs end on a 16-bit boundary
        }
        i = end;
    }
    return out;
}

Decoded decode(std::span<const std::uint8_t> data, int width)
{
    Decoded result;
    const auto rowWidth = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> row;
    std::size_t i = 0;
    // Captures i by reference, so each message names the offset of the pair being read; rows
    // completed before the error stay in result.
    auto fail = [&](std::string what) {
        result.error = what + " at byte " + std::to_string(i);
        return result;
    };
    while (true) {
        // Every step reads a full pair, so data that stops mid-pair or has no end-of-bitmap escape
        // fails here, and so does empty data.
        if (i + 2 > data.size())
            return fail("data end before the end-of-bitmap escape");
        const std::uint8_t count = data[i];
        const std::uint8_t value = data[i + 1];
        if (count > 0) {
            if (row.size() + count > rowWidth)
                return fail("run past the row's end");
            row.insert(row.end(), count, value);
            i += 2;
            continue;
        }
        // Both escapes close the current row, so the last row ends with end-of-bitmap alone; an
        // end-of-line just before it would close an empty row, which fails unless width is 0.
        if (value == endOfLine || value == endOfBitmap) {
            if (row.size() != rowWidth)
                return fail("row of " + std::to_string(row.size()) + " pixels");
            result.rows.push_back(std::move(row));
            row.clear();
            i += 2;
            if (value == endOfBitmap) {
                if (i != data.size())
                    return fail("data after the end-of-bitmap escape");
                return result;
            }
            continue;
        }
        if (value == delta)
            return fail("delta escape");
        // Absolute bytes are padded to an even count, so a run of 5 takes 2 + 6 bytes and the last
        // one is skipped. Values 0..2 were handled above, so value is at least 3 here.
        const std::size_t padded = value + (value % 2);
        if (i + 2 + padded > data.size())
            return fail("absolute run past the data's end");
        if (row.size() + value > rowWidth)
            return fail("absolute run past the row's end");
        row.insert(row.end(), data.begin() + static_cast<std::ptrdiff_t>(i + 2),
                   data.begin() + static_cast<std::ptrdiff_t>(i + 2 + value));
        i += 2 + padded;
    }
}

} // namespace tervak::rle8
