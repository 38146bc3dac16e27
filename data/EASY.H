A 24-year-old man was dropped at the entrance by
friends who drove off.  A nurse found him blue and
barely breathing on the sidewalk by the doors.
There are fresh needle marks on both arms and a
syringe in his jacket pocket.
His pupils are pinpoint.  He breathes four times a
minute and does not respond to pain.
"On the stretcher the monitor shows a wide, fast"
rhythm and no pulse can be felt.
A nurse is ventilating him with a bag and mask.
No IV yet; his veins are scarred but usable.
Weight about 70 kg; nothing else is known.
What are your orders?
0
74
10
2
40
21
4.1
9
110
1
0.02
0.4
0.8
0.1
0.3
2
3870
97.6
1.1
0
0
0
0
1
45
0
14
0
0.1
Heroin overdose: respiratory arrest with hypoxic
ventricular tachycardia.
The V-tach gives no pulse: an arrest first.  DEFIB
"200 at once, C.P.R., EPI 1 MG every 3-5 minutes."
"Ventilation is what he lacks: bag him, and with a"
tube order HYPERVENTILATE (here: ventilate well).
NALOXONE 2 MG IV (NARCAN) is an adjunct: repeat it
"if he slips back (in life IM or intranasal if no IV)."
LIDOCAINE 100 MG if the V-tach comes back (today
amiodarone).  ICU once he is awake and stable.
