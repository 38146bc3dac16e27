Hypercalcemia of cancer (calcium near 17.5) with
"V-tach and dehydration: thirst, much urine, confusion."
"V-tach with a pressure near 55 is unstable: sedate"
"(MIDAZOLAM 1.5 MG, she is drowsy), then SYNC 100, then"
"200.  No pulse: DEFIB 200 and the arrest algorithm."
AMIODARONE 150 MG over 10 minutes if V-tach recurs.
SALINE fast (1000 cc/hour) refills her and helps the
kidneys pass calcium; in life calcitonin and a
bisphosphonate follow.  NEVER give calcium.
Check the CHEMISTRY; transfer to the ICU.
