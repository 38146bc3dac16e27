A 62-year-old engineer came in by taxi because his
"heart has been racing for two hours.  He feels weak,"
"short of breath and light-headed, but he is awake"
and answers questions.
He had a heart attack two years ago and takes a
heart pill and a baby aspirin daily.
No allergies.
He is pale and clammy.  His pulse is fast and weak.
The nurse has put on the monitor leads.
No IV has been started yet.
He keeps asking whether he is going to die.
Breathing is fast but adequate.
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
0.6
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
"Ventricular tachycardia with a pulse, in a man with"
an old infarct scar.
"He is awake and has a pressure, so there is time:"
start an IV and give LIDOCAINE 100 MG IV.
"Lidocaine alone rarely stops this V-tach, but it"
makes the cardioversion work and holds the rhythm.
Then CARDIOVERT at a modest energy (50 to 100).
Follow with a LIDOCAINE DRIP of 2 mg/min.
"If he loses his pulse, shock at once at 200."
Transfer to the coronary unit when stable.
