// Notes on today's practice beside the orders of this model's era: the model's pharmacy and its
// defibrillator are those of an older generation of resuscitation guidelines, and a trainee who
// used them must read what is done now.
#include "record/practice_notes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrel::record {

namespace {

struct Note {
    const char* name; // the effect name that calls for the note
    const char* text;
};

constexpr Note kNotes[] = {
    {"bretylium", "Bretylium is no longer used. For VF or pulseless VT that persists after "
                  "shocks, today's guidelines give amiodarone (adults 300 mg IV/IO, then 150 mg; "
                  "children 5 mg/kg) or lidocaine (1 to 1.5 mg/kg)."},
    {"isoproterenol", "For bradycardia with poor perfusion, today's practice is atropine (adults "
                      "1 mg IV, repeated every 3 to 5 minutes up to 3 mg), then pacing or an "
                      "epinephrine or dopamine infusion; isoproterenol is rarely used."},
    {"sodium bicarbonate", "Sodium bicarbonate is not given in cardiac arrest for acidosis alone "
                           "today; it is kept for hyperkalemia and for sodium-channel-blocker "
                           "(tricyclic) poisoning. Ventilation and good CPR come first."},
    {"hyperventilation", "Over-ventilation harms in arrest: it raises the pressure in the chest "
                         "and lowers the blood returning to the heart. With a tube in place, "
                         "today's guidance gives one breath every 6 seconds for adults and every "
                         "2 to 3 seconds for children, while compressions go on."},
    {"calcium", "Calcium is not routine in cardiac arrest today; it is given for hyperkalemia, "
                "low calcium or a calcium-channel-blocker overdose."},
    {"diazoxide", "Diazoxide is no longer used for hypertensive emergencies."},
    {"MAST trousers", "Anti-shock trousers (MAST) are no longer recommended."},
    {"precordial thump", "The precordial thump is not recommended today; defibrillate as soon as "
                         "a defibrillator is available."},
    {"verapamil", "Verapamil must not be given for a wide-complex tachycardia of unknown origin; "
                  "treat presumed VT as VT."},
    {"lidocaine", "Lidocaine (1 to 1.5 mg/kg, then 0.5 to 0.75 mg/kg; children 1 mg/kg) is still "
                  "an alternative to amiodarone for VF or pulseless VT that outlasts the shocks. "
                  "A drip after the rhythm returns is optional, never routine prophylaxis."},
    {"morphine", "Morphine stands in for this room's sedation. Before a shock or pacing of an "
                 "awake patient, today's practice is a short-acting sedative with an analgesic, "
                 "titrated by someone who can manage the airway."},
    {"dopamine", "For shock after the heart restarts, or cardiogenic shock, norepinephrine is "
                 "the first vasopressor today; dopamine (5 to 20 mcg/kg/min) is a second choice "
                 "with more arrhythmias, and still an option for bradycardia after atropine."},
};

// Atropine, as the note reads for an adult and for a child.
constexpr const char* kAdultAtropine =
    "Atropine is no longer given in asystole or PEA. For a slow rhythm with poor perfusion it is "
    "1 mg IV every 3 to 5 minutes up to 3 mg, then pacing or an epinephrine or dopamine infusion.";
constexpr const char* kChildAtropine =
    "Atropine is no longer given in asystole or PEA. In a child a rate under 60 with poor "
    "perfusion despite oxygen and ventilation calls for CPR first, then epinephrine 0.01 mg/kg; "
    "atropine (0.02 mg/kg, at most 0.5 mg a dose) is for vagal slowing or a primary AV block.";

std::string joules_text(double j) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f J", std::round(j));
    return text;
}

std::string kilograms_text(double kg) {
    return std::to_string(static_cast<int>(std::round(kg))) + " kg";
}

bool given(const CaseRecord& r, const char* name) {
    for (const Order& o : r.orders)
        if (o.carried_out && o.effect.name == name) return true;
    return false;
}

// Whether the patient had a pulse with a pressure when the order was typed: the screen of the
// order's minute (the last one shown with that number) says so. A FAINT pulse has no pressure
// (NO B.P.) and counts as none, as the cases teach.
bool pulse_at(const CaseRecord& r, const Order& o) {
    for (auto m = r.minutes.rbegin(); m != r.minutes.rend(); ++m)
        if (m->minute == o.minute)
            return !m->pulse.empty() && m->pulse != "NO" && m->pulse != "FAINT";
    return false;
}

// A heavy child's figure stops at the adult dose.
std::string child_energies(double weight, double first_per_kg, double second_per_kg,
                           double adult_dose) {
    const double second = second_per_kg * weight;
    return " For this patient (" + kilograms_text(weight) + ") that is about " +
           joules_text(std::min(first_per_kg * weight, adult_dose)) + ", then " +
           joules_text(std::min(second, adult_dose)) +
           (second > adult_dose ? " (the usual adult dose)." : ".");
}

} // namespace

std::vector<std::string> practice_notes(const CaseRecord& r) {
    // The current room stocks and models today's practice: notes that set this model's era beside
    // today's have nothing to add there, and its evaluation's checkpoints judge today's practice.
    if (r.room == "current") return {};
    std::vector<std::string> notes;
    // Children's doses go by weight: every pediatric case, and any patient under 40 kg.
    const bool child = r.weight > 0.0 && (r.series == "PEDI" || r.weight < 40.0);
    bool defibrillated = false, cardioverted = false, tracheal_drug = false;
    for (const Order& o : r.orders) {
        if (!o.carried_out) continue;
        if (o.effect.name == "defibrillation") {
            // A shock to a rhythm with a pulse is a cardioversion, whatever word ordered it.
            if (pulse_at(r, o))
                cardioverted = true;
            else
                defibrillated = true;
        }
        const std::string words = " " + o.echo + " ";
        const bool tracheal = words.find(" ET ") != std::string::npos ||
                              words.find(" E.T ") != std::string::npos ||
                              words.find(" ENDOTRACHEAL") != std::string::npos;
        tracheal_drug = tracheal_drug || (o.effect.kind == "drug" && tracheal);
    }
    for (const Note& n : kNotes)
        if (given(r, n.name)) notes.emplace_back(n.text);
    if (given(r, "atropine")) notes.emplace_back(child ? kChildAtropine : kAdultAtropine);
    if (defibrillated) {
        std::string t = "This model's defibrillator is monophasic (200, 300, 360 J for adults). "
                        "Today's biphasic defibrillators use the maker's dose for adults "
                        "(usually 120 to 200 J); children get 2 J/kg, then 4 J/kg, up to 10 J/kg "
                        "or the adult dose.";
        if (child) t += child_energies(r.weight, 2.0, 4.0, 200.0);
        notes.push_back(t);
    }
    if (cardioverted) {
        std::string t = "A shock to a rhythm with a pulse is a synchronized cardioversion today "
                        "(this model's shock is not synchronized), under sedation: adults about "
                        "100 J for VT with a pulse, raised if it fails; children 0.5 to 1 J/kg, "
                        "then 2 J/kg.";
        if (child)
            t += " For this patient (" + kilograms_text(r.weight) + ") that is about " +
                 joules_text(std::min(0.5 * r.weight, 100.0)) + " to " +
                 joules_text(std::min(r.weight, 100.0)) + ", then " +
                 joules_text(std::min(2.0 * r.weight, 100.0)) + ".";
        notes.push_back(t);
    }
    if (child && given(r, "dextrose")) {
        char grams[48];
        std::snprintf(grams, sizeof grams, "%.0f to %.0f mL of 10 %%", std::round(5.0 * r.weight),
                      std::round(10.0 * r.weight));
        notes.push_back("This room's dextrose is 50 %. For a child's low glucose today's practice "
                        "gives 0.5 to 1 g/kg as 10 % dextrose (5 to 10 mL/kg), which spares small "
                        "veins; for this patient about " +
                        std::string(grams) + ", and the glucose checked again.");
    }
    const bool epinephrine = given(r, "epinephrine");
    if (epinephrine && child) {
        char mg[16];
        std::snprintf(mg, sizeof mg, "%.2f", std::min(0.01 * r.weight, 1.0));
        notes.push_back("Epinephrine in arrest for a child: 0.01 mg/kg IV or IO (0.1 mL/kg of "
                        "the 0.1 mg/mL solution), at most 1 mg, every 3 to 5 minutes; for this "
                        "patient about " +
                        std::string(mg) + " mg.");
    } else if (epinephrine) {
        notes.emplace_back(
            "Epinephrine in arrest for an adult: 1 mg IV or IO every 3 to 5 minutes; in "
            "asystole or PEA as soon as possible, in VF or pulseless VT once shocks "
            "have failed (after the second shock in the American sequence, the "
            "third in the European one).");
    }
    if (tracheal_drug)
        notes.emplace_back("Drugs down the tracheal tube are a last resort today: intravenous or "
                           "intraosseous access is preferred.");
    return notes;
}

std::string checkpoint_practice(Checkpoint c, const CaseRecord& r) {
    const bool child = r.weight > 0.0 && (r.series == "PEDI" || r.weight < 40.0);
    switch (c) {
    case Checkpoint::first_shock:
        return "Shock VF or pulseless VT as soon as the defibrillator is there, then resume CPR "
               "at once; check the rhythm every 2 minutes.";
    case Checkpoint::first_epinephrine:
    case Checkpoint::repeat_epinephrine: {
        std::string dose = "1 mg";
        if (child) {
            char mg[32];
            std::snprintf(mg, sizeof mg, "0.01 mg/kg (%.2f mg here)",
                          std::min(0.01 * r.weight, 1.0));
            dose = mg;
        }
        const std::string cold =
            cold_record(r) ? " In the cold none below 30 C (86 F), and every 6 to 10 minutes "
                             "between 30 and 35 C (95 F)."
                           : "";
        if (c == Checkpoint::first_epinephrine)
            return "In asystole or PEA give epinephrine " + dose +
                   " IV or IO as soon as possible; in VF once the second or third shock has "
                   "failed." +
                   cold;
        return "Repeat epinephrine " + dose + " every 3 to 5 minutes while the arrest lasts." +
               cold;
    }
    case Checkpoint::antiarrhythmic:
        return child ? "VF or pulseless VT after the third shock: amiodarone 5 mg/kg (or "
                       "lidocaine 1 mg/kg), repeated up to twice."
                     : "VF or pulseless VT after the third shock: amiodarone 300 mg, then 150 mg "
                       "(or lidocaine 1 to 1.5 mg/kg).";
    case Checkpoint::sedation:
        return "A patient awake enough to feel a shock or pacing is sedated first (here midazolam "
               "or etomidate), by someone who can manage the airway.";
    case Checkpoint::energy: {
        if (!child)
            return "Adults: the device's biphasic dose (120 to 200 J); synchronized cardioversion "
                   "about 100 J for VT, 120 to 200 J for atrial fibrillation.";
        return "Children: defibrillate at 2 J/kg, then 4 J/kg, up to 10 J/kg or 200 J." +
               child_energies(r.weight, 2.0, 4.0, 200.0);
    }
    case Checkpoint::cause:
        return "Look for the cause (the Hs and Ts) and treat it while CPR goes on: shocks and "
               "drugs fail while it lasts.";
    case Checkpoint::no_pulseless_atropine:
        return "Atropine has no place in asystole or PEA; it is for a slow rhythm with a pulse and "
               "poor perfusion.";
    }
    return "";
}

} // namespace vantrel::record
