#include "orders/procedures.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void iv_line() { }
void et_tube() { }
void ng_tube_order() { }
void hyperventilate() { }
void pacemaker() { }
void central_access() { }

} // namespace vantrel
