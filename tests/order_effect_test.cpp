// The timeline's names for what an order did: every word of the current room is named, not
// filed as "none", and a synchronized shock is told from a defibrillation.
#include "base/patient_state.h"
#include "base/typed_order.h"
#include "orders/current_codes.h"
#include "record/order_effect.h"

#include <gtest/gtest.h>

namespace vantrel::record {
namespace {

struct NamedOrder {
    std::int16_t procedure = 0, drug = 0, route = 0, modifier = 0;
    const char* kind;
    const char* name;
};

TEST(OrderEffect, NamesTheCurrentRoomsOrders) {
    using namespace current_code;
    const NamedOrder rows[] = {
        {.procedure = pacing, .kind = "procedure", .name = "transcutaneous pacing"},
        {.procedure = cardioversion,
         .modifier = sync,
         .kind = "shock",
         .name = "synchronized cardioversion"},
        {.procedure = code::defib,
         .modifier = sync,
         .kind = "shock",
         .name = "synchronized cardioversion"},
        {.procedure = code::defib, .kind = "shock", .name = "defibrillation"},
        {.drug = amiodarone, .kind = "drug", .name = "amiodarone"},
        {.drug = magnesium, .kind = "drug", .name = "magnesium"},
        {.drug = midazolam, .kind = "drug", .name = "midazolam"},
        {.drug = etomidate, .kind = "drug", .name = "etomidate"},
        {.drug = norepinephrine, .kind = "infusion", .name = "norepinephrine"},
        {.drug = blood, .kind = "infusion", .name = "blood"},
        {.route = io, .kind = "procedure", .name = "intraosseous needle"},
    };
    for (const NamedOrder& r : rows) {
        TypedOrder o;
        o.order_procedure = r.procedure;
        o.order_drug = r.drug;
        o.order_route = r.route;
        o.order_modifier = r.modifier;
        const Effect e = effect_of(o, 70.0);
        EXPECT_EQ(e.kind, r.kind) << r.name;
        EXPECT_EQ(e.name, r.name);
    }
}

TEST(OrderEffect, DripsNameTheCurrentRoomsPressorAndPacer) {
    PatientState p;
    EXPECT_TRUE(drips_running(p).empty());
    p.norepinephrine_rate = 8.0f;
    p.pace_rate = 70;
    const std::vector<std::string> want = {"norepinephrine 8 mcg/min", "pacing 70/min"};
    EXPECT_EQ(drips_running(p), want);
}

} // namespace
} // namespace vantrel::record
