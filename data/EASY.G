A 62-year-old engineer came in by taxi because his
heart has been racing for two hours.  He feels
"uneasy and a little weak, but he is awake, answers"
questions and has no chest pain.
He had a heart attack two years ago and takes a
heart pill and a baby aspirin daily.
No allergies.  Weight about 75 kg.
He is pale; his pulse is fast but easy to feel.
The nurse has put on the monitor leads.
No IV has been started yet.
He keeps asking whether he is going to die.
Breathing is a little fast but easy.
What are your orders?
0
82
12
20
10
24
4.3
9
120
1
0.05
0.5
0.6
0.2
1.08
2
3870
98.4
0
0
0
0
0
0
44
0
18
0.1
0.2
"Stable ventricular tachycardia, in a man with an"
"old infarct scar: awake, no chest pain, pressure"
"near 100, so there is a little time.  Start an IV."
This room has LIDOCAINE 100 MG IV (today amiodarone
"or procainamide); alone it rarely stops V-tach, but"
here it helps the shock work.  Sedate him first
"(MORPHINE 2 MG here; in life a short-acting sedative),"
"then CARDIOVERT 100 (synchronized in life).  If he"
"worsens, shock at once; no pulse: DEFIB 200.  Then a"
LIDOCAINE DRIP 2 mg/min (optional today); the CCU.
