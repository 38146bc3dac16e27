#pragma once
namespace vantrel {
// What today's practice no longer uses: one reply each, no time, nothing changed.
void retired_bretylium();
void retired_isoproterenol();
void retired_mast();
void retired_diazoxide();
void retired_thump();
void retired_hyperventilation();
} // namespace vantrel
