Asystole after V-fib caused by hypokalemia (K+ near
"2) from a water pill with no potassium, on digoxin."
"EPI 1 MG IV at once, then every 3-5 minutes; no"
"atropine in asystole, no shock for a flat line."
"Replace potassium from the start: KCL 40 mEq/liter"
"at 500 cc/hour (20 mEq an hour), and MAGNESIUM 2 G"
for the irritable heart.
"Expect V-fib: DEFIB 200; AMIODARONE 300 MG after the"
"third shock.  No bicarbonate: it drives K+ lower."
"Tube in: one breath every 6 s; CHEMISTRY; the ICU."
