// What an accepted order does, named the way a clinician reads a timeline. The dispatcher's
// precedence decides which word of the order acts: a command over a procedure, a procedure over
// a drug, a drug over a route.
#include "record/order_effect.h"

#include "base/patient_state.h"
#include "base/typed_order.h"
#include "orders/current_codes.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace vantrel::record {

namespace {

struct Named {
    std::int16_t code;
    const char* kind;
    const char* name;
};

constexpr std::array kNames = {
    Named{code::mast, "procedure", "MAST trousers"},
    Named{code::oxygen, "command", "oxygen"},
    Named{code::cpr, "command", "CPR"},
    Named{code::history, "command", "history"},
    Named{code::diagnosis, "command", "diagnosis"},
    Named{code::not_stocked, "command", "drug not stocked"},
    Named{code::thump, "shock", "precordial thump"},
    Named{code::per_weight, "command", "dose per weight"},
    Named{code::debug, "command", "debug screen"},
    Named{code::defib, "shock", "defibrillation"},
    Named{code::transfer, "procedure", "transfer"},
    Named{code::observe, "procedure", "observe"},
    Named{code::quit, "procedure", "quit"},
    Named{code::temperature, "test", "temperature"},
    Named{code::hyperventilate, "procedure", "hyperventilation"},
    Named{code::pacemaker, "procedure", "pacemaker"},
    Named{code::intracardiac, "procedure", "central access"},
    Named{code::bicarbonate, "drug", "sodium bicarbonate"},
    Named{code::epinephrine, "drug", "epinephrine"},
    Named{code::bretylium, "drug", "bretylium"},
    Named{code::atropine, "drug", "atropine"},
    Named{code::naloxone, "drug", "naloxone"},
    Named{code::digoxin, "drug", "digoxin"},
    Named{code::morphine, "drug", "morphine"},
    Named{code::diazoxide, "drug", "diazoxide"},
    Named{code::dextrose, "drug", "dextrose"},
    Named{code::insulin, "drug", "insulin"},
    Named{code::verapamil, "drug", "verapamil"},
    Named{code::calcium, "drug", "calcium"},
    Named{code::propranolol, "drug", "propranolol"},
    Named{code::lidocaine, "drug", "lidocaine"},
    Named{code::dobutamine, "infusion", "dobutamine"},
    Named{code::dopamine, "infusion", "dopamine"},
    Named{code::isoproterenol, "infusion", "isoproterenol"},
    Named{code::glucose_insulin, "infusion", "glucose-insulin"},
    Named{code::saline, "infusion", "IV fluid"},
    Named{code::warming, "procedure", "warming"},
    Named{code::cooling, "procedure", "cooling"},
    Named{code::potassium, "infusion", "potassium chloride"},
    Named{code::epinephrine_drip, "infusion", "epinephrine infusion"},
    Named{code::iv, "procedure", "IV line"},
    Named{code::et, "procedure", "endotracheal tube"},
    Named{code::ng, "procedure", "nasogastric tube"},
    Named{code::blood_gas, "test", "blood gases"},
    Named{code::chemistry, "test", "chemistry"},
    Named{code::glucose_strip, "test", "glucose strip"},
    // The current room's words (their codes are unused in the classic room).
    Named{current_code::pacing, "procedure", "transcutaneous pacing"},
    Named{current_code::cardioversion, "shock", "cardioversion"},
    Named{current_code::amiodarone, "drug", "amiodarone"},
    Named{current_code::magnesium, "drug", "magnesium"},
    Named{current_code::midazolam, "drug", "midazolam"},
    Named{current_code::etomidate, "drug", "etomidate"},
    Named{current_code::norepinephrine, "infusion", "norepinephrine"},
    Named{current_code::blood, "infusion", "blood"},
    Named{current_code::io, "procedure", "intraosseous needle"},
};

const Named* find_name(std::int16_t c) {
    for (const Named& n : kNames)
        if (n.code == c) return &n;
    return nullptr;
}

const char* unit_name(std::int16_t unit) {
    switch (unit) {
    case code::mg:
        return "mg";
    case code::cc:
        return "cc";
    case code::amp:
        return "amp";
    case code::meq:
        return "mEq";
    case code::minutes:
        return "min";
    case code::units:
        return "units";
    case code::grams:
        return "g";
    case current_code::milliamps:
        return "mA";
    case current_code::mcg:
        return "mcg";
    default:
        return "";
    }
}

std::int16_t acting_code(const TypedOrder& o) {
    if (o.order_command != 0) return o.order_command;
    if (o.order_procedure != 0) return o.order_procedure;
    if (o.order_drug != 0) return o.order_drug;
    return o.order_route;
}

} // namespace

Effect effect_of(const TypedOrder& o, double weight) {
    Effect e;
    const Named* n = find_name(acting_code(o));
    if (n == nullptr) {
        e.kind = "none";
        return e;
    }
    e.kind = n->kind;
    e.name = n->name;
    const bool lidocaine_drip =
        o.order_drug == code::lidocaine &&
        (o.order_route == code::infusion || o.order_modifier == code::change ||
         o.order_modifier == code::stop);
    if (e.kind == "shock" && o.order_modifier == current_code::sync)
        e.name = "synchronized cardioversion";
    if (lidocaine_drip) {
        e.kind = "infusion";
        e.name = "lidocaine infusion";
    }
    if (o.order_modifier == code::stop && e.kind == "infusion") e.name += " stopped";
    if (e.kind == "drug" && o.order_unit != 0 && o.order_amount > 0.0f) {
        e.amount = o.order_amount;
        e.unit = unit_name(o.order_unit);
        if (weight > 0.0) e.per_kg = static_cast<double>(o.order_amount) / weight;
    }
    if (o.order_procedure == code::observe && o.order_unit == code::minutes) {
        e.amount = o.order_amount;
        e.unit = "min";
    }
    return e;
}

std::vector<std::string> drips_running(const PatientState& p) {
    std::vector<std::string> drips;
    auto rate = [](float x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(x));
        std::string t = text;
        if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
        return t;
    };
    if (p.iv_rate > 0.0f) drips.push_back("IV fluid " + rate(p.iv_rate * p.wt) + " cc/hr");
    if (p.kcl_per_liter > 0.0f) drips.push_back("potassium " + rate(p.kcl_per_liter) + " mEq/L");
    if (p.lidocaine_rate > 0.0f) drips.push_back("lidocaine " + rate(p.lidocaine_rate) + " mg/min");
    if (p.dobutamine_rate > 0.0f)
        drips.push_back("dobutamine " + rate(p.dobutamine_rate) + " mcg/kg/min");
    if (p.dopamine_rate > 0.0f)
        drips.push_back("dopamine " + rate(p.dopamine_rate) + " mcg/kg/min");
    if (p.isoproterenol_rate > 0.0f)
        drips.push_back("isoproterenol " + rate(p.isoproterenol_rate) + " mcg/kg/min");
    if (p.epinephrine_rate > 0.0f)
        drips.push_back("epinephrine " + rate(p.epinephrine_rate) + " mcg/kg/min");
    if (p.norepinephrine_rate > 0.0f)
        drips.push_back("norepinephrine " + rate(p.norepinephrine_rate) + " mcg/min");
    if (p.pace_rate > 0) drips.push_back("pacing " + std::to_string(p.pace_rate) + "/min");
    if (p.glucose_insulin_on != 0) drips.push_back("glucose-insulin");
    if (p.heat > 0) drips.push_back("warming");
    if (p.heat < 0) drips.push_back("cooling");
    return drips;
}

std::string rhythm_name(int code) {
    switch (code) {
    case rhythm::shocked:
        return "just shocked";
    case rhythm::v_fib:
        return "ventricular fibrillation";
    case rhythm::v_tach:
        return "ventricular tachycardia";
    case rhythm::asystole:
        return "asystole";
    case rhythm::agonal:
        return "agonal idioventricular rhythm";
    case rhythm::atrial_fib:
        return "atrial fibrillation";
    case rhythm::sinus:
        return "sinus rhythm";
    case rhythm::block_2_to_1:
        return "second-degree AV block, 2:1";
    case rhythm::complete_block:
        return "complete AV block";
    default:
        return "rhythm " + std::to_string(code);
    }
}

} // namespace vantrel::record
