#pragma once
// The codes of the words only the current room knows, in the ranges of the typed order (a code
// files its word by range, as every classic word does), and the few facts about the patient that
// its orders ask: a child, a pulse, awake, sedated. Codes the classic vocabulary leaves unused
// are taken, so that a current word never means a classic one.
#include <cstdint>

namespace vantrel::current_code {

// Procedures: transcutaneous pacing and cardioversion (the classic room has no word with these
// codes; there "cardiovert" is a shock like "defib").
constexpr std::int16_t pacing = 7, cardioversion = 8;
// Drugs and infusions.
constexpr std::int16_t amiodarone = 24, magnesium = 25, midazolam = 26, etomidate = 27;
constexpr std::int16_t norepinephrine = 41, blood = 42;
// Routes: the intraosseous needle; intramuscular or intranasal (naloxone's routes).
constexpr std::int16_t io = 51, im_or_nasal = 55;
// Units: milliamperes (pacing current) and micrograms.
constexpr std::int16_t milliamps = 67, mcg = 68;
// Modifiers: a synchronized shock; which calcium salt; a cardioversion that did not say whether
// it is synchronized (set by the check, no word).
constexpr std::int16_t sync = 76, chloride = 77, gluconate = 78, sync_unsaid = 79;

} // namespace vantrel::current_code

namespace vantrel {

// Under this weight the patient is dosed as a child: the weight at which the paediatric doses
// of the stocked drugs reach the adult dose (amiodarone 5 mg/kg meets 300 mg at 60 kg, epinephrine
// 0.01 mg/kg meets 1 mg at 100 kg, so the line is where the staff switch syringes: 40 kg, about
// twelve years).
constexpr float kChildWeight = 40.0f;
// A systolic pressure from which a pulse is felt; below it the heart is treated as pulseless.
constexpr float kPalpableSystolic = 40.0f;
// Midazolam-equivalent mg/kg from which a patient counts as sedated for a shock or pacing.
constexpr float kSedatedLevel = 0.02f;

bool child_patient();
bool pulse_present(); // an organised rhythm with a systolic that can be felt
bool patient_awake(); // as the monitor last showed: a pressure and awake
bool patient_sedated();

} // namespace vantrel
