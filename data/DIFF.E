A 58-year-old woman with breast cancer that has
"spread to her bones has been vomiting, thirsty and"
increasingly confused for a week.  Her husband says
she sleeps most of the day and passes a lot of
urine.  She takes pain pills and a water pill.
This evening she said her heart was racing and then
slumped in her chair.
"She is dry, drowsy and groaning.  Her pulse is very"
fast and weak; her pressure is about 55.
"The monitor shows a wide, fast rhythm."
The nurse has started an IV.
Weight about 58 kg.  No allergies.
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
ventricular tachycardia and dehydration.  Very high
calcium makes the heart irritable and blocks it.
"Unstable V-tach: CARDIOVERT 100 now, sedated if she"
"can feel it (synchronized in life); DEFIB 360 for"
V-fib.  LIDOCAINE 75 MG IV and a drip at 2 mg/min.
SALINE 1000 cc/hour replaces the lost fluid and
helps the kidneys pass calcium; in life calcitonin
and a bisphosphonate follow.  NEVER give calcium.
Avoid digoxin.  Check CHEMISTRY; transfer to ICU.
