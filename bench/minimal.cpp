// pluvex-minimal: the least a program can do for the all-data CSV file, as the yardstick of
// the speed figures: map the file, read each line with std::from_chars, drop the small days,
// sort, compute the rates and write the lines with one write. No checks of the number forms,
// no encodings, no rounding rule: it is a measure, not a tool.
//   pluvex-minimal INPUT OUTPUT
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const int in = open(argv[1], O_RDONLY);
    struct stat info{};
    if (in < 0 || fstat(in, &info) != 0)
        return 2;
    const std::size_t size = std::size_t(info.st_size);
    const char *text = size ? static_cast<const char *>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, in, 0)) : "";
    if (text == MAP_FAILED)
        return 2;

    struct Day
    {
        double value;
        const char *name;
        int length;
    };
    std::vector<Day> days;
    const char *end = text + size;
    for (const char *line = text; line < end;) {
        const char *next = static_cast<const char *>(std::memchr(line, '\n', std::size_t(end - line)));
        if (!next)
            next = end;
        double value = 0;
        std::from_chars(line, next, value);
        if (value > 2)
            days.push_back({value, line, int(next - line)});
        line = next + 1;
    }
    std::stable_sort(days.begin(), days.end(), [](const Day &a, const Day &b) { return a.value < b.value; });

    double total = 0;
    for (const Day &day : days)
        total += day.value;
    std::string out = "rainfall,rate\r\n";
    out.reserve(days.size() * 16);
    double below = 0;
    char rate[32];
    for (std::size_t i = 0; i < days.size(); ++i) {
        const double x = days[i].value;
        const auto written = std::to_chars(rate, rate + sizeof rate, (below + x * double(days.size() - i)) * 100 / total,
                                           std::chars_format::fixed, 2);
        out.append(days[i].name, std::size_t(days[i].length));
        out += ',';
        out.append(rate, written.ptr);
        out += "%\r\n";
        below += x;
    }
    const int target = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (target < 0 || write(target, out.data(), out.size()) != ssize_t(out.size()) || fdatasync(target) != 0)
        return 2;
    return close(target) == 0 ? 0 : 2;
}
