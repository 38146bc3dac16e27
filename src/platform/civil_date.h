#pragma once
// Civil dates as whole days since 1970-01-01, for the schedules that bring a case or a strip back
// after so many days.
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

int day_number(int year, int month, int day);
std::string date_text(int day); // "2026-12-25"
// The day of a text that begins with a real date "YYYY-MM-DD" (a start time may follow).
std::optional<int> day_of(std::string_view text);
int local_day_today();

} // namespace vantrel
