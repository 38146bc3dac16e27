#include "physiology/bolus_drugs.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void give_bicarbonate() { }
void give_epinephrine() { }
void give_bretylium() { }
void give_atropine() { }
void give_naloxone() { }
void give_digoxin() { }
void give_morphine() { }
void give_diazoxide() { }
void give_dextrose() { }
void give_insulin() { }
void give_verapamil() { }
void give_calcium() { }
void give_propranolol() { }

} // namespace vantrel
