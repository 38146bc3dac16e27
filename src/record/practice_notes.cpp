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
    {"sodium bicarbonate", "Sodium bicarbonate is not given routinely in cardiac arrest today; it "
                           "is kept for hyperkalemia, tricyclic overdose or a documented severe "
                           "metabolic acidosis. Ventilation and good CPR come first."},
    {"atropine", "Atropine is no longer given in asystole or PEA. For a slow rhythm with poor "
                 "perfusion it is 1 mg IV every 3 to 5 minutes up to 3 mg (children 0.02 mg/kg, "
                 "at most 0.5 mg a dose), then pacing or an epinephrine or dopamine infusion."},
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
};

std::string joules_text(double j) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f J", std::round(j));
    return text;
}

} // namespace

std::vector<std::string> practice_notes(const CaseRecord& r) {
    std::vector<std::string> notes;
    // Children's doses go by weight: every pediatric case, and any patient under 40 kg.
    const bool child = r.weight > 0.0 && (r.series == "PEDI" || r.weight < 40.0);
    bool shocked = false, tracheal_drug = false;
    for (const Order& o : r.orders) {
        if (!o.carried_out) continue;
        shocked = shocked || o.effect.name == "defibrillation";
        const std::string words = " " + o.echo + " ";
        const bool tracheal = words.find(" ET ") != std::string::npos ||
                              words.find(" E.T ") != std::string::npos ||
                              words.find(" ENDOTRACHEAL") != std::string::npos;
        tracheal_drug = tracheal_drug || (o.effect.kind == "drug" && tracheal);
    }
    for (const Note& n : kNotes) {
        for (const Order& o : r.orders) {
            if (o.carried_out && o.effect.name == n.name) {
                notes.emplace_back(n.text);
                break;
            }
        }
    }
    if (shocked) {
        // The current room's defibrillator is already today's.
        std::string t = r.room == "current"
                            ? "This room's defibrillator is biphasic: adults 120 to 200 J (the "
                              "maker's dose, 200 J when it is not known); children get 2 J/kg, "
                              "then 4 J/kg, up to 10 J/kg or the adult dose."
                            : "This model's defibrillator is monophasic (200, 300, 360 J for "
                              "adults). Today's biphasic defibrillators use the maker's dose for "
                              "adults (usually 120 to 200 J); children get 2 J/kg, then 4 J/kg, up "
                              "to 10 J/kg or the adult dose.";
        if (child) {
            // A heavy child's 4 J/kg passes the adult dose; the worked figure stops there.
            const double adult_dose = 200.0;
            const double second = 4.0 * r.weight;
            t += " For this patient (" + std::to_string(static_cast<int>(std::round(r.weight))) +
                 " kg) that is about " + joules_text(std::min(2.0 * r.weight, adult_dose)) +
                 ", then " + joules_text(std::min(second, adult_dose)) +
                 (second > adult_dose ? " (the usual adult dose)." : ".");
        }
        notes.push_back(t);
    }
    bool epinephrine = false;
    for (const Order& o : r.orders)
        epinephrine = epinephrine || (o.carried_out && o.effect.name == "epinephrine");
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

} // namespace vantrel::record
