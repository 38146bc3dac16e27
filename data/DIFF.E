A 58-year-old woman with breast cancer that has
"spread to her bones has been vomiting, thirsty and"
increasingly confused for a week.  Her husband says
she sleeps most of the day and passes a lot of
urine.  She takes pain pills and a water pill.
This evening she said her heart was racing and then
slumped in her chair.
"She is dry, drowsy and groaning.  Her pulse is very"
fast and hard to feel.
"The monitor shows a wide, fast rhythm."
The nurse has started an IV.
Weight about 55 kg.  No allergies.
What are your orders?
0
64
8
19
40
25
3.8
17.5
140
0.75
0.04
0.8
0.8
0.2
0.3
2
3870
98.8
0
0
1
0
0
0
38
0
40
0
0.1
Hypercalcemia of cancer (calcium near 17.5) with
ventricular tachycardia and dehydration.
"Above 16, calcium makes V-tach twice as likely, and"
it causes block and irritability.
CARDIOVERT 100 for the V-tach; LIDOCAINE 75 MG IV
and a LIDOCAINE DRIP at 2 mg/min to hold the rhythm.
SALINE at 250 cc/hour replaces the lost fluid and
helps the kidneys pass calcium.
"NEVER give calcium, and avoid digoxin."
Check CHEMISTRY; transfer to the ICU.
