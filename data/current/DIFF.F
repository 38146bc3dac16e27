"Digoxin toxicity: nausea, yellow vision, and a heart"
both blocked (too slow for a pulse) and irritable.
"No vein: IO now (one minute), not drugs by the tube."
"No pulse: CPR and EPI 1 MG IO at once, every 3-5 min;"
no atropine while pulseless.  The block may still
"capture: PACE 70.  V-tach: LIDOCAINE 50 MG (1 mg/kg),"
"not a shock.  Slow with a pulse: ATROPINE 1 MG, then"
PACE 70.  In life digoxin antibody fragments are the
"cure: give them early (this room has none)."
"V-fib: DEFIB 200.  Keep the K+ normal; the ICU."
