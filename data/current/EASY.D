"V-fib from severe hypoglycemia: insulin taken and"
supper skipped; the alert bracelet is the clue.
"DEFIB 200 at once; CPR, a rhythm check every 2 min."
"Check DEXTROSTIX now: a glucose near 13 keeps V-fib"
"coming back.  DEXTROSE 1 AMP (25 g of 50%) IV at once,"
"more by the strip: her insulin outlasts one amp."
"EPI 1 MG after the second shock, then every 3-5 min;"
AMIODARONE 300 MG after the third shock.
"Return: here LIDOCAINE 100 MG and a 2 mg/min DRIP hold"
the rhythm (optional today).  Transfer when stable.
