"V-fib from severe hypoglycemia: insulin taken and"
supper skipped; the alert bracelet is the clue.
"DEFIB 200 at once; CPR, a rhythm check every 2 min."
"Check DEXTROSTIX now: a glucose near 13 keeps V-fib"
"coming back.  D50 1 AMP (25 g, 50 cc) IV at once."
"EPI 1 MG after the second shock, then every 3-5 min;"
AMIODARONE 300 MG after the third shock.
"Recheck the DEXTROSTIX and give more dextrose: her"
insulin outlasts one amp (in life a 10% drip).
"Transfer when rhythm, pressure and sugar are stable."
