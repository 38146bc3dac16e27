"Refractory V-fib after a longer arrest: two shocks"
failed before arrival; the heart is irritable.
"DEFIB 200 at once (her third shock), CPR straight on."
"AMIODARONE 300 MG now, after the third shock, and"
"EPI 1 MG, then every 3-5 minutes; shock every 2 min."
"Still V-fib: AMIODARONE 150 MG.  In life, also change"
"the pad position (vector change).  Tube in: a breath"
"every 6 s, never more; no routine bicarbonate."
"Return: here LIDOCAINE 100 MG and a DRIP of 2 mg/min"
hold the rhythm (optional today); angiography.
