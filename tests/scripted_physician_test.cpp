// The scripted physician: its language refuses what no screen shows, and what it reads from the
// page agrees with what the program put there.
#include "drivers/scripted_physician.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "flow/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

const std::string kManagements = std::string(VANTREL_SOURCE_DATA) + "/../tools/managements";

std::string parse_error(const std::string& text) {
    std::vector<scripted::Rule> rules;
    std::string error;
    EXPECT_FALSE(scripted::parse_management(text, rules, error)) << text;
    return error;
}

std::vector<scripted::Rule> parsed(const std::string& text) {
    std::vector<scripted::Rule> rules;
    std::string error;
    EXPECT_TRUE(scripted::parse_management(text, rules, error)) << error;
    return rules;
}

// Plays `file` once with `management`, calling `at_prompt` at every order prompt with the view.
void play_once(const std::string& file, const std::string& management,
               const std::function<void(const scripted::View&)>& at_prompt,
               unsigned long long seed = 3) {
    scripted::ScriptedPhysician* self = nullptr;
    scripted::ScriptedPhysician doctor(file, parsed(management), 1, [&] {
        at_prompt(self->view());
        return true;
    });
    self = &doctor;
    ASSERT_EQ(scripted::play_program(doctor, VANTREL_SOURCE_DATA, seed), 0) << doctor.failure();
    ASSERT_EQ(doctor.results().size(), 1u);
}

float value(const scripted::View& v, const char* name) {
    const std::optional<float> x = scripted::field_value(v, name);
    EXPECT_TRUE(x.has_value()) << name;
    return x.value_or(-1.0f);
}

} // namespace

TEST(ManagementLanguage, RefusesEveryFieldNoScreenShowsAndNamesIt) {
    for (const char* field : {"narc", "vol", "lido", "epic", "tatr", "dr", "fp", "cns", "dwn",
                              "dig", "tk", "au", "ad", "cb", "heat", "hct", "heart_rate"}) {
        SCOPED_TRACE(field);
        const std::string error =
            parse_error("once : iv\nonce ry=1 " + std::string(field) + ">0 : defib 200\n");
        EXPECT_NE(error.find(std::string("`") + field + "`"), std::string::npos) << error;
        EXPECT_NE(error.find("no screen"), std::string::npos) << error;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
    EXPECT_NE(parse_error("once potassium>6 : calcium 5 cc").find("`potassium`"),
              std::string::npos);
}

TEST(ManagementLanguage, RefusesMalformedRules) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"once ry=1 defib 200", "no ':'"},          {"every : epi 1 mg", "`every` needs"},
        {"every 0 : epi 1 mg", "`every` needs"},    {"twice : epi 1 mg", "begins with"},
        {"once ry= : defib 200", "no number"},      {"once ry=1x : defib 200", "no number"},
        {"once ry : defib 200", "not a condition"}, {"once ry!1 : defib 200", "no operator"},
        {"once ry=1 :   # nothing", "no order"},    {"once ry=1 : = 200", "no order"},
    };
    for (const Case& c : cases) {
        const std::string error = parse_error(c.text);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(ManagementLanguage, EveryVisibleFieldParsesAndHasAValue) {
    std::string text;
    for (std::string_view f : scripted::visible_fields())
        text += "once " + std::string(f) + ">=0 : wait\n";
    const std::vector<scripted::Rule> rules = parsed(text + "every 3 ry<3 wt>=45 : defib = 200, 1");
    ASSERT_EQ(rules.size(), scripted::visible_fields().size() + 1);
    EXPECT_EQ(rules.back().every, 3);
    EXPECT_EQ(rules.back().order, "defib");
    EXPECT_EQ(rules.back().answers, (std::vector<std::string>{"200", "1"}));

    // Results have no value before their screen, nor the age before the history; every other
    // field always has one.
    scripted::View fresh;
    for (std::string_view f : scripted::visible_fields()) {
        const bool result = f == "k" || f == "ca" || f == "bic" || f == "ph" || f == "pco2" ||
                            f == "po2" || f == "sgl" || f == "temp" || f == "age";
        EXPECT_EQ(scripted::field_value(fresh, f).has_value(), !result) << f;
    }
}

TEST(ManagementLanguage, EveryShippedManagementParses) {
    // The per-case managements are checked by the case-library test; here the rest of the
    // folder: the standard resuscitation and the common errors.
    std::vector<std::filesystem::path> files = {kManagements + "/STANDARD"};
    const std::filesystem::path errors = kManagements + "/errors";
    if (std::filesystem::is_directory(errors))
        for (const auto& e : std::filesystem::directory_iterator(errors)) files.push_back(e.path());
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        std::vector<scripted::Rule> rules;
        std::string error;
        EXPECT_TRUE(scripted::read_management_file(path.string(), rules, error)) << error;
        EXPECT_FALSE(rules.empty());
    }
    // Every common error belongs to a case of the catalogue.
    if (std::filesystem::is_directory(errors)) {
        for (const auto& e : std::filesystem::directory_iterator(errors))
            EXPECT_FALSE(scripted::problem_menu_keys(e.path().filename().string()).empty())
                << e.path();
    }
}

TEST(StatedWeight, FirstWeightOfAText) {
    struct Case {
        const char* text;
        float kg; // 0 = none
    } cases[] = {
        {"He was born at term.  Weight last week 8 kg.", 8.0f},
        {"A 20-kg boy, 4.4 kg at birth", 20.0f},
        {"She weighs 4.4 kg", 4.4f},
        {"about 130kg.", 130.0f},
        {"No weight is given", 0.0f},
        {"kg", 0.0f},
        {"5 kgm of something", 0.0f},
    };
    for (const Case& c : cases) {
        const std::optional<float> w = scripted::stated_weight(c.text);
        if (c.kg == 0.0f)
            EXPECT_FALSE(w.has_value()) << c.text;
        else
            EXPECT_FLOAT_EQ(w.value_or(-1.0f), c.kg) << c.text;
    }
}

TEST(StatedAge, FirstAgeOfAText) {
    struct Case {
        const char* text;
        float years; // -1 = none
    } cases[] = {
        {"A 58-year-old man walked into", 58.0f},
        {"An 8-month-old boy was found limp", 8.0f / 12.0f},
        {"A 3-week-old girl, 4 days ago", 3.0f / 52.0f},
        {"a 10-day-old", 10.0f / 365.0f},
        {"She is 16 years old.", 16.0f},
        {"He is 2 year old", 2.0f},
        {"for 3 years; she is 40-year-old", 40.0f},
        {"room 12-yearly check", -1.0f},
        {"A58-year-old", -1.0f}, // a number inside a word
        {"No age", -1.0f},
    };
    for (const Case& c : cases) {
        const std::optional<float> age = scripted::stated_age(c.text);
        if (c.years < 0.0f)
            EXPECT_FALSE(age.has_value()) << c.text;
        else
            EXPECT_FLOAT_EQ(age.value_or(-1.0f), c.years) << c.text;
    }
}

TEST(DosesPerKilogram, AreWorkedOutForTheWeightAndCapped) {
    struct Case {
        const char* text;
        float wt;
        const char* typed;
    } cases[] = {
        {"epi {0.01*wt} mg", 12.0f, "epi 0.12 mg"},
        {"epi {0.01*wt max 1} mg", 130.0f, "epi 1 mg"},
        {"epi {0.01*wt max 1} mg", 4.4f, "epi 0.044 mg"},
        {"defib {2*wt max 200}", 8.0f, "defib 16"},
        {"defib {4*wt max 360}", 3.2f, "defib 13"},
        {"lidocaine {1 * wt max 100} mg", 55.0f, "lidocaine 55 mg"},
        {"{0.5*wt} and {0.25*wt}", 9.5f, "4.8 and 2.4"},
        {"no braces", 70.0f, "no braces"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_TRUE(scripted::expand_doses(text, c.wt)) << c.text;
        EXPECT_EQ(text, c.typed) << c.text;
    }
    for (const char* bad :
         {"epi {0.01} mg", "epi {wt} mg", "epi {0.01*wt max} mg", "epi {0.01*wt max x} mg",
          "epi {0.01*wt mg", "epi {0.01*ht} mg", "epi {-1*wt} mg"}) {
        std::string text = bad;
        std::string error;
        EXPECT_FALSE(scripted::expand_doses(text, 10.0f, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_NE(parse_error(std::string("once : ") + bad).find("line 1"), std::string::npos);
    }
    EXPECT_NE(parse_error("once : defib = {2*wt max}").find("dose per kg"), std::string::npos);
}

TEST(ScriptedPhysician, EveryShippedHistoryStatesAnAgeAndTheWeight) {
    // STANDARD doses a child by weight and an adult by the adult dose: it must know which. Every
    // dose a trainee works out rests on the weight the history states, so it must be near the
    // weight the model uses.
    for (std::string_view file : all_case_files()) {
        SCOPED_TRACE(std::string(file));
        scripted::ScriptedPhysician* self = nullptr;
        std::optional<float> age;
        bool stated = false;
        float wt = 0.0f, model_wt = 0.0f;
        scripted::ScriptedPhysician doctor(std::string(file), {}, 1, [&] {
            age = self->view().age;
            stated = self->view().history_weight;
            wt = self->view().wt;
            model_wt = ps.wt;
            return false;
        });
        self = &doctor;
        scripted::play_program(doctor, VANTREL_SOURCE_DATA, 1);
        ASSERT_TRUE(age.has_value());
        EXPECT_EQ(*age < 18.0f, file.substr(0, 4) == "PEDI") << *age;
        EXPECT_TRUE(stated);
        EXPECT_NEAR(wt, model_wt, 0.2f * model_wt) << "history " << wt << " kg";
    }
}

TEST(ScriptedPhysician, ReadsThePanelAsTheProgramComposedIt) {
    // Cases that pass through arrest, low pressure and recovery under their managements.
    for (const char* file : {"EASY.O", "PEDI.N", "DIFF.J", "EASY.H"}) {
        SCOPED_TRACE(file);
        std::vector<scripted::Rule> rules;
        std::string error;
        ASSERT_TRUE(scripted::read_management_file(kManagements + "/" + file, rules, error));
        scripted::ScriptedPhysician* self = nullptr;
        int prompts = 0, with_pressure = 0;
        scripted::ScriptedPhysician doctor(file, rules, 1, [&] {
            const scripted::View& v = self->view();
            ++prompts;
            EXPECT_EQ(v.cy, ps.cy);
            EXPECT_EQ(v.ry, ps.ry);
            EXPECT_FLOAT_EQ(v.hr, ps.heart_rate);
            const float pulse = ps.bp < 2 ? 0 : ps.bp < 34 ? 1 : ps.bp < 70 ? 2 : 3;
            EXPECT_EQ(v.pulse, pulse) << "bp " << ps.bp;
            if (ps.bp < 30.0f) {
                EXPECT_EQ(v.bp, 0.0f);
                EXPECT_EQ(v.resp, ps.bp < 2.0f ? 0.0f : 1.0f);
                EXPECT_EQ(v.alert, ps.bp < 2.0f ? 0.0f : 1.0f);
            } else {
                ++with_pressure;
                EXPECT_GE(v.bp, std::floor(ps.bp)); // the panel adds up to 5 of noise
                EXPECT_LT(v.bp, ps.bp + 5.0f);
                EXPECT_EQ(v.resp, run.resp_level);
                EXPECT_EQ(v.alert, run.alert_level);
            }
            return true;
        });
        self = &doctor;
        ASSERT_EQ(scripted::play_program(doctor, VANTREL_SOURCE_DATA, 11), 0) << doctor.failure();
        EXPECT_GT(prompts, 5);
        EXPECT_GT(with_pressure, 0);
    }
}

TEST(ScriptedPhysician, KnowsAResultOnlyOnceItsScreenHasBeenShown) {
    int chemistry_minute = -1, gas_minute = -1;
    float measured_temp = 0.0f;
    play_once("EASY.O", "once : lytes\nonce : abg\nonce : temp\nonce : dextrostix",
              [&](const scripted::View& v) {
                  if (v.k && chemistry_minute < 0) chemistry_minute = static_cast<int>(v.cy);
                  if (v.ph && gas_minute < 0) gas_minute = static_cast<int>(v.cy);
                  if (chemistry_minute < 0) {
                      EXPECT_FALSE(v.k || v.ca) << "minute " << v.cy;
                  } else {
                      EXPECT_NEAR(*v.k, ps.lab_k, 0.051f);
                      EXPECT_NEAR(*v.ca, ps.lab_ca, 0.051f);
                  }
                  if (gas_minute < 0) {
                      EXPECT_FALSE(v.ph || v.pco2 || v.po2) << "minute " << v.cy;
                  } else {
                      EXPECT_FLOAT_EQ(*v.pco2, ps.gas_pco2);
                      EXPECT_GE(*v.po2, 350.0f);
                      EXPECT_GT(*v.ph, 6.5f);
                      EXPECT_LT(*v.ph, 7.8f);
                  }
                  // The bicarbonate of whichever came back last.
                  if (v.bic && chemistry_minute >= 0 && v.cy >= chemistry_minute) {
                      EXPECT_NEAR(*v.bic, ps.lab_bic, 0.051f);
                  } else if (v.bic) {
                      EXPECT_NEAR(*v.bic, ps.gas_bic, 0.051f);
                  }
                  // TEMP is taken once, in minute 0: the value shown stays while the patient
                  // cools.
                  if (v.cy == 0) measured_temp = ps.temp;
                  if (v.cy >= 1) {
                      ASSERT_TRUE(v.temp && v.sgl) << "minute " << v.cy;
                      EXPECT_NEAR(*v.temp, measured_temp, 0.051f);
                  }
              });
    // Drawn in the first minutes: the gases come back after five, the chemistry after ten.
    EXPECT_GE(gas_minute, 5);
    EXPECT_LE(gas_minute, 8);
    EXPECT_GE(chemistry_minute, 10);
    EXPECT_LE(chemistry_minute, 13);
}

TEST(ScriptedPhysician, CountsItsOwnBolusesAndShocksButNotRefusedOnes) {
    // EASY.L starts with an IV in: every dose is given.
    int first = -1;
    play_once("EASY.L", "every 3 : epi 1 mg", [&](const scripted::View& v) {
        const int m = static_cast<int>(v.cy);
        if (m == 0) {
            ASSERT_EQ(value(v, "iv"), 1.0f) << "the case no longer starts with an IV";
            EXPECT_EQ(value(v, "since_epi"), 999.0f);
            EXPECT_EQ(value(v, "epi_doses"), 0.0f);
            first = 0;
            return;
        }
        EXPECT_EQ(value(v, "since_epi"), static_cast<float>((m - 1) % 3 + 1)) << "minute " << m;
        const int doses = (m + 2) / 3; // minutes 0, 3, 6, ...
        EXPECT_EQ(value(v, "epi_doses"), static_cast<float>(doses)) << "minute " << m;
        EXPECT_EQ(value(v, "since_atropine"), 999.0f);
        EXPECT_EQ(value(v, "shocks"), 0.0f);
    });
    EXPECT_EQ(first, 0);

    // Without an IV or a tube the nurse refuses the drug: nothing is counted. Drips, tests and
    // procedures are not boluses; a shock counts from the minute it was ordered.
    float shocks_before = 0.0f, minute_before = 0.0f, shock_minute = -1.0f;
    play_once(
        "EASY.A", "every 1 iv=0 et=0 : epi 1 mg\nonce : lytes\nevery 2 ry<3 : defib 200",
        [&](const scripted::View& v) {
            if (value(v, "iv") == 0.0f && value(v, "et") == 0.0f) {
                EXPECT_EQ(value(v, "epi_doses"), 0.0f) << "minute " << v.cy;
                EXPECT_EQ(value(v, "since_epi"), 999.0f);
            }
            const float shocks = value(v, "shocks");
            ASSERT_LE(shocks, shocks_before + 1.0f);
            if (shocks > shocks_before) shock_minute = minute_before;
            EXPECT_EQ(value(v, "since_shock"), shock_minute < 0.0f ? 999.0f : v.cy - shock_minute)
                << "minute " << v.cy;
            shocks_before = shocks;
            minute_before = v.cy;
        });
    EXPECT_GE(shock_minute, 0.0f) << "EASY.A no longer starts in a shockable rhythm";
}

TEST(ScriptedPhysician, TakesTheWeightTheHistoryStates) {
    // PEDI.A is an infant whose history gives his weight.
    bool seen = false;
    play_once("PEDI.A", "once : wait", [&](const scripted::View& v) {
        seen = true;
        EXPECT_TRUE(v.history_weight);
        EXPECT_GT(v.wt, 2.0f);
        EXPECT_LT(v.wt, 15.0f);
        EXPECT_LE(v.wt, ps.wt); // the history gives the lower end of the patient's range
    });
    EXPECT_TRUE(seen);
}
