Heat stroke (near 108 F) with asystole and bursts of
"V-fib: hot, dry skin after a marathon in the heat."
"Take the TEMP and start COOLING at once: the hot"
brain is damaged fast; stop near 102 F (39 C).
"Asystole: EPI 1 MG IV at once, every 3-5 minutes;"
"no atropine in asystole, no shock for a flat line."
"V-fib: DEFIB 200 at once; AMIODARONE 300 MG after"
"the third shock.  Tube in: a breath every 6 s."
"He is dry: SALINE 500 cc/hour; no routine bicarb."
CHEMISTRY for K+ and kidneys; transfer to the ICU.
