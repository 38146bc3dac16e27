A 34-year-old woman with diabetes since childhood
"was found unresponsive in bed by her roommate, who"
says she skipped supper after her usual insulin.
"The paramedics found her sweaty, cold and barely"
"breathing, with a rapid pulse.  They started an IV"
and were about to check her sugar when the monitor
alarm sounded and her pulse disappeared.
No medicines other than insulin.  No allergies.
She wears a medical alert bracelet: DIABETIC.
Weight about 55 kg.  C.P.R. is in progress.
The IV is running in her right forearm.
Down time is less than a minute.
What are your orders?
0
62
8
6
15
23
3.8
9
13
1
0
0.5
1
0.1
0.3
1
3870
97.4
0
0
1
0
0
0
39
0
12
0
0.1
Ventricular fibrillation caused by severe
hypoglycemia (insulin with no supper).
"Defibrillate first (DEFIB 200), but V-fib keeps"
coming back while the glucose is below 20.
Unconscious diabetic: check DEXTROSTIX and give
DEXTROSE 1 AMP (25 g: 50 cc of 50%) IV at once.
Low glucose also weakens the heart's contraction.
EPI 1 MG every 3-5 minutes while V-fib persists.
"Once the sugar is up, shocks hold; recheck it later."
Transfer when the rhythm and pressure are stable.
