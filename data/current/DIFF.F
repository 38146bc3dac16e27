"Digoxin toxicity: nausea, yellow vision, and a heart"
both blocked (too slow for a pulse) and irritable.
"No vein: IO now (one minute), not drugs by the tube."
"No pulse: CPR and EPI 1 MG IO at once, every 3-5 min;"
no atropine while she is pulseless.
"Pulse back but slow: ATROPINE 1 MG, then PACE 70 if"
it fails.  In life digoxin antibody fragments are
"the cure: give them early (this room has none)."
"V-fib: DEFIB 200; LIDOCAINE 50 MG (1 mg/kg) for the"
irritable heart.  Keep the K+ normal; the ICU.
