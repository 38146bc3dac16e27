// The drill's strips. Each variant is a body the model itself could reach (a potassium, a
// calcium, a block, a cold heart); the trace parameters come from the rhythm selection's own
// step, so the drill shows exactly what the monitor shows a patient in that state.
#include "drill/strips.h"

#include "base/patient_state.h"
#include "monitor/ekg_strip.h"
#include "monitor/ekg_trace.h"
#include "physiology/rhythm.h"
#include "platform/console.h"

#include <cmath>

namespace vantrel::drill {

namespace {

constexpr Body kCoarse[] = {{.au = 1.5f, .ct = 1.5f, .note = ""},
                            {.au = 1.2f, .ct = 1.2f, .note = ""}};
constexpr Body kFine[] = {{.au = 0.5f, .ct = 0.4f, .note = ""}};
constexpr Body kPlain[] = {{.note = ""}};
constexpr Body kSinus[] = {
    {.au = 1.1f, .note = ""},
    {.au = 1.2f, .note = ""},
    {.au = 1.1f,
     .p = 2,
     .note = "Here the P waves are biphasic, up then down: still one before every QRS, still "
             "sinus."}};
constexpr Body kSlow[] = {{.au = 0.9f, .note = ""}, {.au = 0.8f, .note = ""}};
constexpr Body kFast[] = {{.au = 1.3f, .note = ""}, {.au = 1.35f, .note = ""}};
constexpr Body kFirstDegree[] = {
    {.au = 1.2f, .cb = 0.35f, .note = ""},
    {.au = 1.2f,
     .cb = 0.6f,
     .note = "Here the QRS is wide as well, with a second R wave: conduction is slow below the "
             "AV node too."}};
constexpr Body kTwoToOne[] = {
    {.cb = 0.5f, .note = ""},
    {.cb = 0.6f, .note = "Here the conducted QRS is also wide, with a second R wave."}};
constexpr Body kComplete[] = {{.cb = 0.8f, .note = ""}};
constexpr Body kAtrialFib[] = {
    {.cb = 0.2f, .note = ""},
    {.cb = 0.05f,
     .note = "This one is fast: the rate is what decides whether the rate needs slowing."}};
constexpr Body kPeaked[] = {{.k = 6.0f, .note = ""}};
constexpr Body kWidePeaked[] = {{.au = 1.2f, .k = 7.2f, .note = ""}};
constexpr Body kLowT[] = {{.au = 1.2f, .k = 2.7f, .note = ""}};
constexpr Body kU[] = {{.au = 1.2f, .k = 2.0f, .note = ""}};
constexpr Body kShortQT[] = {{.ca = 14.0f, .note = ""}};
constexpr Body kLongQT[] = {{.au = 1.25f, .ca = 4.0f, .note = ""}};
constexpr Body kInjury[] = {
    {.ad = 0.12f, .note = ""},
    {.au = 1.2f,
     .ad = 0.2f,
     .note = "Here the QRS ends in a broad S wave as well: more of the muscle is injured."}};
constexpr Body kQWaves[] = {{.au = 1.2f, .ad = 0.35f, .note = ""}};
constexpr Body kCold[] = {{.temp = 88.0f, .note = ""}};

using namespace rhythm;

constexpr StripKind kKinds[] = {
    {"vf-coarse", v_fib, Family::arrest, "ventricular fibrillation, coarse", "VF, coarse",
     "No QRS complexes and no regular waves: only chaotic deflections of changing height and "
     "width. There is no pulse: defibrillate at once, and resume compressions straight after the "
     "shock.",
     kCoarse},
    {"vf-fine", v_fib, Family::arrest, "ventricular fibrillation, fine", "VF, fine",
     "A low, restless, irregular line without a single QRS complex. It is not a flat line: this "
     "is fine VF, and it is shockable. Check the leads and the gain before calling anything "
     "asystole.",
     kFine},
    {"vt", v_tach, Family::arrest, "ventricular tachycardia", "VT",
     "Broad QRS complexes, one like the next, regular and fast, with no P waves before them. "
     "Without a pulse it is shocked like VF; with a pulse, the patient's signs decide between "
     "synchronized cardioversion and drugs.",
     kPlain},
    {"asystole", asystole, Family::arrest, "asystole", "asystole",
     "A nearly flat, gently wandering baseline: no QRS complexes and no fibrillation waves. "
     "Confirm it on a second lead and with the gain up. It is not shockable: compressions, and "
     "epinephrine as soon as a line is in.",
     kPlain},
    {"agonal", agonal, Family::arrest, "agonal (dying heart) rhythm", "agonal rhythm",
     "A single wide, slow, shapeless complex on an almost flat line: the last electrical activity "
     "of a dying heart. It makes no pulse: treat it as a non-shockable arrest.",
     kPlain},
    {"af", atrial_fib, Family::rhythm, "atrial fibrillation", "atrial fibrillation",
     "No P waves, a fine wavering baseline, and QRS complexes at irregular intervals that follow "
     "no pattern: irregularly irregular.",
     kAtrialFib},
    {"sinus", sinus, Family::rhythm, "sinus rhythm", "sinus rhythm",
     "A P wave before every QRS, the same PR interval each time, a narrow QRS, regular, at 60 to "
     "100 a minute.",
     kSinus},
    {"sinus-slow", sinus, Family::rhythm, "sinus bradycardia", "sinus bradycardia",
     "Sinus rhythm, a P wave before every QRS with a constant PR, but slower than 60 a minute. "
     "Treat it only when the patient is unwell from it: atropine first, pacing if that fails.",
     kSlow},
    {"sinus-fast", sinus, Family::rhythm, "sinus tachycardia", "sinus tachycardia",
     "A P wave before every narrow QRS, regular, faster than 100 a minute. It answers something: "
     "look for pain, fever, low volume or low oxygen rather than treating the rate.",
     kFast},
    {"first-degree", sinus, Family::rhythm, "first-degree AV block", "first-degree block",
     "Every P wave is followed by its QRS, but the gap from P to QRS is long: a PR interval over "
     "a fifth of a second. On its own it needs no treatment; watch for a higher block.",
     kFirstDegree},
    {"block-2-1", block_2_to_1, Family::rhythm, "second-degree AV block, 2:1", "2:1 block",
     "The P waves come at an even pace, but only every second one is followed by a QRS: two P "
     "waves to each beat, so the ventricles beat at half the atrial rate.",
     kTwoToOne},
    {"complete-block", complete_block, Family::rhythm, "complete (third-degree) AV block",
     "complete block",
     "P waves and QRS complexes each keep their own regular pace, unrelated: the PR interval "
     "changes from beat to beat and some P waves hide in a QRS or a T. The escape beats are slow "
     "and notched. A slow complete block in an unwell patient needs pacing.",
     kComplete},
    {"peaked-t", sinus, Family::waves, "peaked T waves (high potassium)", "peaked T",
     "Tall, narrow, pointed T waves: the first sign of a high potassium. Check it at once; IV "
     "calcium protects the heart as soon as the ECG shows it.",
     kPeaked},
    {"wide-peaked", sinus, Family::waves, "wide QRS with peaked T (very high potassium)",
     "wide QRS, peaked T",
     "The QRS has widened, with a second R wave, and the T waves are tall and pointed: a very high "
     "potassium, close to causing arrest. IV calcium now, then insulin with glucose.",
     kWidePeaked},
    {"low-t", sinus, Family::waves, "low, broad T waves (low potassium)", "low, broad T",
     "The T waves are low and spread out: a low potassium (a low calcium or a slow rate can look "
     "alike). Check the potassium and the magnesium.",
     kLowT},
    {"u-waves", sinus, Family::waves, "U waves (very low potassium)", "U waves",
     "A small extra wave after each T wave, before the next P: a U wave. With low T waves it marks "
     "a very low potassium; replace potassium, and magnesium with it.",
     kU},
    {"short-qt", sinus, Family::waves, "short QT (high calcium)", "short QT",
     "The T wave follows the QRS almost at once, with hardly any ST segment: a short QT, as a high "
     "calcium gives.",
     kShortQT},
    {"long-qt", sinus, Family::waves, "long QT (very low calcium)", "long QT",
     "A long, low, partly inverted T wave after a long ST segment: the QT is long, as a very low "
     "calcium gives. A long QT invites torsade de pointes; replace the calcium.",
     kLongQT},
    {"st-elevation", sinus, Family::waves, "ST elevation (acute injury)", "ST elevation",
     "After the QRS the line stays raised above the baseline until the T wave: ST elevation, "
     "injury of the heart muscle now. With chest pain it is a heart attack until proven "
     "otherwise.",
     kInjury},
    {"q-waves", sinus, Family::waves, "Q waves with ST elevation (infarction)", "Q waves",
     "The QRS is one deep downward wave, a QS complex, and the ST segment is raised: muscle has "
     "died through the wall of the heart, and is still being injured.",
     kQWaves},
    {"cold", sinus, Family::waves, "the slow, wide trace of deep hypothermia", "deep hypothermia",
     "A slow rhythm with a wide QRS, a long segment that dips below the baseline, and a broad, low "
     "T: this monitor's picture of a heart far too cold (a real ECG often adds a J wave at the end "
     "of the QRS). Rewarm; the cold heart answers drugs and shocks poorly.",
     kCold},
};

void draw_box(float x1, float y1, float x2, float y2) {
    draw_line(x1, y1, x2, y1);
    draw_line(x2, y1, x2, y2);
    draw_line(x2, y2, x1, y2);
    draw_line(x1, y2, x1, y1);
}

} // namespace

std::span<const StripKind> strip_kinds() {
    return kKinds;
}

const StripKind* find_kind(std::string_view id) {
    for (const StripKind& k : kKinds)
        if (k.id == id) return &k;
    return nullptr;
}

int draw_strip(const StripKind& kind, std::size_t variant) {
    const Body& b = kind.variants[variant < kind.variants.size() ? variant : 0];
    ps = PatientState{};
    ps.au = b.au;
    ps.cb = b.cb;
    ps.k = b.k;
    ps.ca = b.ca;
    ps.ad = b.ad;
    ps.temp = b.temp;
    ps.ct = b.ct;
    ps.p_wave_shape = b.p;
    set_trace_parameters();
    ps.ry = kind.rhythm;
    draw_box(10, 10, 629, 100); // the monitor's box, as a case's screen has it
    pen.x = kTraceLeft;
    pen.y = kBaseline;
    draw_rhythm_strip();
    return static_cast<int>(std::floor(ps.heart_rate));
}

} // namespace vantrel::drill
