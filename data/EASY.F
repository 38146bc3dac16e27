A 78-year-old woman has had three fainting spells
"since breakfast.  Each time she went pale, fell and"
came to after a minute with some twitching.
Her daughter drove her in.  In the waiting room she
fainted again and was rushed into the resuscitation
room.  She has high blood pressure and takes a
water pill; she had a small heart attack five years
ago.  No allergies.  Weight about 60 kg.
She is gray and unresponsive and no pulse can be
felt.  C.P.R. has been started.
There is no IV yet.
The monitor leads have just been put on.
What are your orders?
0
64
8
10
35
23
4.2
9.2
110
1
0.05
0.5
0.4
0.3
0.4
8
3870
98
0
0
0
0
0
0
38
0.75
24
0.1
0.3
Complete heart block with Stokes-Adams attacks: the
"ventricular rate of about 20 gives no pulse, so it"
"is an arrest: C.P.R., an IV, EPI 1 MG every 3-5 min."
In life neither atropine nor pacing helps without a
"pulse.  Here, as in older protocols, ATROPINE 1 MG"
(to 3 mg) restores conduction; in life: once a slow
"pulse returns, atropine 1 mg, then pacing.  Still"
slow: an EPI DRIP (0.05 mcg/kg/min) or DOPAMINE.
Never shock it.  V-tach with a pulse: MORPHINE 2 MG
"(in life a short-acting sedative), CARDIOVERT 100."
