A 78-year-old woman has had three fainting spells
"since breakfast.  Each time she went pale, fell and"
came round after a minute with some twitching.
Her daughter drove her in.  In the waiting room she
fainted again and was rushed into the resuscitation
room.  She has high blood pressure and takes a
water pill; she had a small heart attack five years
ago.  No allergies.
She is grey and unresponsive and no pulse can be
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
ventricular rate of about 20 gives no pressure.
Start an IV and give ATROPINE 1 MG; repeat it every
few minutes up to 2 or 3 mg in all.
"If the block persists, run an ISUPREL drip at a low"
dose (0.02-0.05 micrograms per kilogram per minute).
EPI 1 MG supports the heart while you work.
"A pacemaker is the definitive treatment, but none is"
free tonight.  Never shock a slow rhythm with a pulse.
Transfer to the ICU for a pacer when stable.
