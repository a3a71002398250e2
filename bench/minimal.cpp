// pluvex-minimal: the least a program can do for the outputs of `pluvex-cli --all ALL
// --standard STANDARD INPUT`, as the yardstick of the speed figures. Same bytes out: the all-data
// CSV, the standard table as CSV and on standard output. No encodings, no checks of the number
// forms beyond std::from_chars, no messages: it is a measure, not a tool.
//   pluvex-minimal INPUT ALL STANDARD [0.1mm]
//
// Daily rainfall repeats a few thousand distinct texts, so the work is done once per text:
// each line is looked up in a table of the texts seen (its text packed into a 64-bit key), a new
// text is converted with std::from_chars, and the kept lines are remembered as text numbers.
// Each distinct value's rate is computed and formatted once; the output lines then go straight
// to their places, a counting sort by value that keeps equal values in input order. The sums
// add day by day in ascending order, as the calculation does, so every rate has the same bits.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

// One distinct text of the input.
struct Text
{
    std::string_view text;
    double value = 0;
    std::uint32_t count = 0; // kept lines of this text
    std::uint32_t group = 0; // its value's place among the distinct values
    std::uint32_t line = 0;  // where its output line starts in the lines of all texts
    std::uint32_t lineLength = 0;
};

// The texts seen, by their bytes: up to 8 bytes packed into a key of an open-addressing table,
// longer ones in a map.
class TextTable
{
public:
    TextTable() : m_slots(1 << 12, Slot{}) {}

    std::vector<Text> texts;

    // The number of `text`, `packed` being its bytes when it has 8 or fewer; nothing when a new
    // text is no number.
    std::optional<std::uint32_t> find(std::string_view text, std::uint64_t packed)
    {
        if (text.size() > 8) {
            const auto [at, added] = m_long.try_emplace(text, std::uint32_t(texts.size()));
            if (added && !add(text))
                return std::nullopt;
            return at->second;
        }
        std::size_t slot = hash(packed);
        while (m_slots[slot].id != 0) {
            if (m_slots[slot].key == packed)
                return m_slots[slot].id - 1;
            slot = (slot + 1) & (m_slots.size() - 1);
        }
        const std::uint32_t id = std::uint32_t(texts.size());
        if (!add(text))
            return std::nullopt;
        m_slots[slot] = {packed, id + 1};
        if (++m_short * 2 > m_slots.size())
            grow();
        return id;
    }

private:
    struct Slot
    {
        std::uint64_t key = 0;
        std::uint32_t id = 0; // 0: empty, else the text's number + 1
    };

    std::size_t hash(std::uint64_t key) const
    {
        return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & (m_slots.size() - 1);
    }

    bool add(std::string_view text)
    {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            return false;
        texts.push_back({text, value});
        return true;
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2, Slot{});
        old.swap(m_slots);
        for (const Slot &entry : old) {
            if (entry.id == 0)
                continue;
            std::size_t slot = hash(entry.key);
            while (m_slots[slot].id != 0)
                slot = (slot + 1) & (m_slots.size() - 1);
            m_slots[slot] = entry;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_short = 0;
    std::unordered_map<std::string_view, std::uint32_t> m_long;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The digits of |value| x 10^decimals rounded half away from zero at its 15th significant digit
// and then at the last decimal, without leading zeros: the rounding of the program's numbers.
std::string roundedDigits(double value, int decimals)
{
    if (value == 0 || !std::isfinite(value))
        return "0";
    // "d.dddddddddddddde±x": the 15 significant digits, then the power of ten of the first.
    char text[32];
    *std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific, 14).ptr = '\0';
    std::string n = text[0] + std::string(text + 2, text + 16);
    const int places = std::atoi(text + 17) - 14 + decimals; // digits to add (or, below 0, to drop)
    if (places >= 0) {
        n.append(std::size_t(places), '0');
    } else if (places < -15) {
        return "0";
    } else {
        const bool roundUp = n[n.size() - std::size_t(-places)] >= '5';
        n.resize(n.size() - std::size_t(-places));
        n.insert(n.begin(), '0');
        for (std::size_t k = n.size(); roundUp && k-- > 0;) {
            const bool carry = n[k] == '9';
            n[k] = carry ? '0' : char(n[k] + 1);
            if (!carry)
                break;
        }
    }
    const std::size_t first = n.find_first_not_of('0');
    return first == std::string::npos ? "0" : n.substr(first);
}

// "12.34" from 1234, "-0.05" from -5: `n` digits with two of them after the point.
std::string withTwoDecimals(std::string n, bool negative)
{
    if (n.size() < 3)
        n.insert(0, 3 - n.size(), '0');
    n.insert(n.size() - 2, 1, '.');
    return negative && n != "0.00" ? "-" + n : n;
}

struct Point
{
    double rainfall;
    double rate;
};

// The design rainfall at `rate` on the curve: the first point of that rate, else the line
// through the two points that enclose it or, beyond an end, through the end and the nearest
// point of another rate.
std::optional<double> designRainfallAt(const std::vector<Point> &curve, double rate)
{
    const std::size_t n = curve.size();
    if (n == 0)
        return std::nullopt;
    for (const Point &p : curve) {
        if (p.rate == rate)
            return p.rainfall;
    }
    const Point &first = curve.front();
    const Point &last = curve.back();
    if (rate > last.rate) {
        for (std::size_t b = n - 1; b-- > 0;) {
            const Point &p = curve[b];
            if (p.rate != last.rate)
                return p.rainfall + (p.rainfall - last.rainfall) * (rate - p.rate) / (p.rate - last.rate);
        }
        return std::nullopt;
    }
    if (rate < first.rate) {
        for (std::size_t b = 1; b < n; ++b) {
            const Point &p = curve[b];
            if (p.rate != first.rate)
                return first.rainfall - (first.rate - rate) * (p.rainfall - first.rainfall) / (p.rate - first.rate);
        }
        return std::nullopt;
    }
    for (std::size_t b = 0; b + 1 < n; ++b) {
        const Point &p = curve[b];
        const Point &q = curve[b + 1];
        if (p.rate < rate && rate < q.rate)
            return p.rainfall + (rate - p.rate) * (q.rainfall - p.rainfall) / (q.rate - p.rate);
    }
    return std::nullopt;
}

bool writeFile(const char *path, const std::string &bytes)
{
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0 || write(file, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || fdatasync(file) != 0)
        return false;
    return close(file) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 && !(argc == 5 && std::strcmp(argv[4], "0.1mm") == 0))
        return 2;
    const bool tenths = argc == 5;
    const double threshold = tenths ? 20 : 2;
    // The column titles in GBK for the files, in UTF-8 for standard output.
    const std::string gbkHeader = tenths ? "\xc8\xd5\xbd\xb5\xd3\xea\xc1\xbf(0.1mm),\xc4\xea\xbe\xb6\xc1\xf7\xd7\xdc\xc1\xbf\xbf\xd8\xd6\xc6\xc2\xca(%)"
                                         : "\xc8\xd5\xbd\xb5\xd3\xea\xc1\xbf(mm),\xc4\xea\xbe\xb6\xc1\xf7\xd7\xdc\xc1\xbf\xbf\xd8\xd6\xc6\xc2\xca(%)";
    const std::string utf8Header = tenths ? "日降雨量(0.1mm),年径流总量控制率(%)" : "日降雨量(mm),年径流总量控制率(%)";

    const int in = open(argv[1], O_RDONLY);
    struct stat info{};
    if (in < 0 || fstat(in, &info) != 0)
        return 2;
    const std::size_t size = std::size_t(info.st_size);
    const char *text = size ? static_cast<const char *>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, in, 0)) : "";
    if (text == MAP_FAILED)
        return 2;
    madvise(const_cast<char *>(text), size, MADV_SEQUENTIAL);

    // Each line to the number of its text; the kept lines' numbers in input order.
    TextTable table;
    std::vector<std::uint32_t> kept;
    kept.reserve(size / 4);
    const char *const end = text + size;
    for (const char *line = text; line < end;) {
        const char *next;
        std::uint64_t packed = 0;
        std::uint64_t word = 0;
        std::size_t length = 9;
        if (end - line >= 8) {
            std::memcpy(&word, line, 8);
            const std::uint64_t newlines = word ^ 0x0A0A0A0A0A0A0A0Aull;
            const std::uint64_t found = (newlines - 0x0101010101010101ull) & ~newlines & 0x8080808080808080ull;
            if (found)
                length = std::size_t(__builtin_ctzll(found) / 8);
        }
        if (length < 9) {
            next = line + length;
        } else {
            next = static_cast<const char *>(std::memchr(line, '\n', std::size_t(end - line)));
            if (!next)
                next = end;
            length = std::size_t(next - line);
        }
        const char *first = line;
        const char *last = next;
        line = next + 1;
        if (length == 0)
            continue;
        bool inWord = end - first >= 8;
        if (isBlank(*first) || isBlank(last[-1])) {
            while (first < last && isBlank(*first))
                ++first;
            while (last > first && isBlank(last[-1]))
                --last;
            if (first == last)
                continue;
            length = std::size_t(last - first);
            inWord = false;
        }
        if (length <= 8) {
            if (!inWord) {
                word = 0;
                std::memcpy(&word, first, length);
            }
            packed = length == 8 ? word : word & ((std::uint64_t(1) << (8 * length)) - 1);
        }
        const std::optional<std::uint32_t> id = table.find({first, std::size_t(last - first)}, packed);
        if (!id)
            return 2;
        Text &entry = table.texts[*id];
        if (entry.value > threshold) {
            ++entry.count;
            kept.push_back(*id);
        }
    }
    std::vector<Text> &texts = table.texts;
    if (kept.empty())
        return 2;

    // The kept texts by value; equal values form one group.
    std::vector<std::uint32_t> order;
    for (std::uint32_t id = 0; id < texts.size(); ++id) {
        if (texts[id].count > 0)
            order.push_back(id);
    }
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return texts[a].value < texts[b].value; });
    struct Group
    {
        double value;
        std::uint64_t count;
        std::uint64_t bytes = 0;
        int hundredths = 0;
        std::uint32_t texts = 0;
    };
    std::vector<Group> groups;
    for (std::uint32_t id : order) {
        if (groups.empty() || groups.back().value != texts[id].value)
            groups.push_back({texts[id].value, 0});
        groups.back().count += texts[id].count;
        ++groups.back().texts;
        texts[id].group = std::uint32_t(groups.size() - 1);
    }

    // The sums day by day in ascending order, each group's rate once.
    double total = 0;
    for (const Group &group : groups) {
        for (std::uint64_t k = 0; k < group.count; ++k)
            total += group.value;
    }
    if (!std::isfinite(total))
        return 2;
    const std::uint64_t n = kept.size();
    std::vector<std::string> rates(groups.size());
    double below = 0;
    std::uint64_t index = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        Group &group = groups[g];
        const double rate = (below + group.value * double(n - index)) * 100 / total;
        const std::string digits = roundedDigits(rate, 2);
        if (!std::isfinite(rate) || (rate < 0 && digits != "0") || digits.size() > 9)
            return 2;
        group.hundredths = std::stoi(digits);
        rates[g] = withTwoDecimals(std::to_string(group.hundredths), false) + '%';
        for (std::uint64_t k = 0; k < group.count; ++k)
            below += group.value;
        index += group.count;
    }

    // Each text's output line, and where each group's lines start in the file.
    std::string lines;
    for (Text &entry : texts) {
        if (entry.count == 0)
            continue;
        entry.line = std::uint32_t(lines.size());
        lines.append(entry.text);
        lines += ',';
        lines += rates[entry.group];
        lines += "\r\n";
        entry.lineLength = std::uint32_t(lines.size() - entry.line);
        groups[entry.group].bytes += std::uint64_t(entry.lineLength) * entry.count;
    }
    std::string all = gbkHeader + "\r\n";
    std::vector<std::uint64_t> cursor(groups.size());
    std::uint64_t at = all.size();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        cursor[g] = at;
        at += groups[g].bytes;
    }
    all.resize(at);
    // A group of one text is that text's line repeated; the lines of a group of several texts
    // (such as "5" and "5.0") go in input order.
    bool mixed = false;
    for (std::uint32_t id : order) {
        const Text &entry = texts[id];
        if (groups[entry.group].texts > 1) {
            mixed = true;
            continue;
        }
        char *out = all.data() + cursor[entry.group];
        const char *source = lines.data() + entry.line;
        for (std::uint32_t k = 0; k < entry.count; ++k, out += entry.lineLength)
            std::memcpy(out, source, entry.lineLength);
    }
    if (mixed) {
        for (std::uint32_t id : kept) {
            const Text &entry = texts[id];
            if (groups[entry.group].texts == 1)
                continue;
            std::memcpy(all.data() + cursor[entry.group], lines.data() + entry.line, entry.lineLength);
            cursor[entry.group] += entry.lineLength;
        }
    }

    // The standard table, read on the first and last day of each run of equal rates.
    std::vector<Point> curve;
    for (std::size_t g = 0; g < groups.size();) {
        std::size_t runEnd = g + 1;
        std::uint64_t days = groups[g].count;
        while (runEnd < groups.size() && groups[runEnd].hundredths == groups[g].hundredths)
            days += groups[runEnd++].count;
        const double rate = groups[g].hundredths / 100.0;
        curve.push_back({groups[g].value, rate});
        if (days > 1)
            curve.push_back({groups[runEnd - 1].value, rate});
        g = runEnd;
    }
    std::string standard;
    for (int s = 5; s <= 95; s += 5) {
        if (const std::optional<double> rainfall = designRainfallAt(curve, s))
            standard += withTwoDecimals(roundedDigits(*rainfall, 2), *rainfall < 0) + ',' + std::to_string(s) + "%\n";
    }
    std::string standardCsv = gbkHeader + "\r\n";
    for (char c : standard)
        standardCsv += c == '\n' ? std::string("\r\n") : std::string(1, c);

    if (!writeFile(argv[2], all) || !writeFile(argv[3], standardCsv))
        return 2;
    const std::string printed = utf8Header + '\n' + standard;
    return write(STDOUT_FILENO, printed.data(), printed.size()) == ssize_t(printed.size()) ? 0 : 2;
}
