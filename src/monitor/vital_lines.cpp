// The three lines of bedside findings under the monitor strip, composed once per minute.
#include "monitor/vital_lines.h"

#include "base/patient_state.h"
#include "base/room.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/sedation.h"
#include "platform/console.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace vantrel {

namespace {

// Words by level 1..4; index 0 unused.
constexpr std::array<const char*, 5> kRespWords = {"", "NO RESP.", "OCC. RESP.", "SHALLOW RESP.",
                                                   "GOOD RESP."};
constexpr std::array<const char*, 5> kAlertWords = {"", "UNRESPONSIVE", "OCC. MOTION", "STUPOROUS",
                                                    "AWAKE"};

const char* pulse_word(float bp) {
    if (bp < 2.0f) return "NO";
    if (bp < 34.0f) return "FAINT";
    if (bp < 70.0f) return "WEAK";
    return "GOOD";
}

std::string time_and_rate_line() {
    std::string line = "TIME: " + trimmed_number(ps.clock_hour) + ":";
    if (ps.clock_minute < 10) line += "0";
    line += trimmed_number(ps.clock_minute);
    line += "   RATE =" + number_text(ps.heart_rate) + "   ";
    return line + pulse_word(ps.bp) + " PULSE";
}

// The model keeps no diastolic: 40 under the systolic, less half the excess over 130, and none
// heard under 20.
float diastolic_pressure(float bp) {
    float diastolic = std::floor(bp - 40.0f);
    if (bp > 130.0f) diastolic -= std::floor((bp - 130.0f) / 2.0f);
    return diastolic < 20.0f ? 0.0f : diastolic;
}

// The levels are worked out in float and brought back into the word tables' range: a huge
// narcotic level floors to any size, and a negative one would raise a level above 4.
std::int16_t level_of(float level) {
    return to_int16(std::clamp(level, 1.0f, 4.0f));
}

void assess_levels() {
    float alert = 4.0f, resp = 4.0f;
    if (ps.dwn > 0 || ps.cns > 0.2f || ps.bp < 60.0f) alert = 3.0f;
    if (ps.dwn > 3 || ps.cns > 0.3f) resp = 3.0f;
    if (ps.dwn > 4 || ps.cns > 0.5f) alert = 2.0f;
    if (ps.dwn > 5 || ps.cns > 0.5f) resp = 2.0f;
    if (ps.dwn > 7 || ps.cns > 0.6f) alert = 1.0f;
    if (ps.dwn > 8 || ps.cns > 0.9f) resp = 1.0f;
    if (ps.temp > 105.5f) {
        alert -= 1.0f;
        resp -= 1.0f;
        if (ps.temp > 107.0f) alert = 1.0f;
    }
    alert -= std::floor(6.0f * ps.narc);
    resp -= std::floor(4.0f * ps.narc);
    if (in_current_room()) {
        alert -= sedation_alert_drop();
        resp -= sedation_resp_drop();
    }
    // A low glucose clouds consciousness: a level for each 12 mg/dl under 48.
    if (ps.sgl < 48.0f) alert -= 4.0f - std::floor(ps.sgl / 12.0f);
    if (std::isnan(alert)) alert = 1.0f;
    if (std::isnan(resp)) resp = 1.0f;
    run.alert_level = level_of(alert);
    run.resp_level = level_of(resp);
}

std::string pressure_line() {
    if (ps.bp < 2.0f) return "C.P.R. IS BEING DONE.";
    if (ps.bp < 30.0f) return "NO B.P.   NO RESP.   UNRESPONSIVE";
    // The cuff reads up to 5 above the model's systolic, at random; the diastolic is the model's.
    std::string line = "BP=" + number_text(std::floor(ps.bp + 5.0f * random())) + "/" +
                       trimmed_number(diastolic_pressure(ps.bp));
    assess_levels();
    return line + "  " + kRespWords[static_cast<std::size_t>(run.resp_level)] + "  " +
           kAlertWords[static_cast<std::size_t>(run.alert_level)];
}

std::string remark_line() {
    if (ps.fv > 1.5f) return std::string(resp_ther) + "Foaming in airway";
    if (ps.fp > 0.03f && ps.ry > rhythm::atrial_fib)
        return "PVC's at" + number_text(std::floor(18.0f * ps.fp) + 5.0f) + " per minute";
    if (ps.hyp > 0 && ps.bic > 19.0f && run.resp_level == 4) {
        ps.hyp = 0; // breathing well again: the therapist stops the hyperventilation
        return std::string(resp_ther) + "I've stopped hyperventilating";
    }
    return " ";
}

} // namespace

void compose_vital_lines() {
    run.vital_line_1 = time_and_rate_line();
    run.vital_line_2 = pressure_line();
    run.vital_line_3 = remark_line();
}

} // namespace vantrel
