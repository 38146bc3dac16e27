#include "platform/civil_date.h"

#include <cstdio>
#include <ctime>

namespace vantrel {

// Howard Hinnant's civil-date algorithms.
int day_number(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string date_text(int z) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = yoe + era * 400 + (m <= 2);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

std::optional<int> day_of(std::string_view t) {
    if (t.size() < 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t start[3] = {0, 5, 8}, length[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i)
        for (std::size_t k = start[i]; k < start[i] + length[i]; ++k) {
            if (t[k] < '0' || t[k] > '9') return std::nullopt;
            parts[i] = parts[i] * 10 + (t[k] - '0');
        }
    if (parts[0] < 1970 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31)
        return std::nullopt;
    const int day = day_number(parts[0], parts[1], parts[2]);
    if (date_text(day) != t.substr(0, 10)) return std::nullopt; // 2026-02-30 is no date
    return day;
}

int local_day_today() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return day_number(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace vantrel
