A 64-year-old man with a stomach ulcer vomited a
large amount of bright red blood at home and then
fainted in the bathroom.  His wife called for help.
The paramedics found him pale and sweating with a
thready pulse of 130 and a pressure of 60.
They could not start an IV in the ambulance.
He drinks heavily and takes aspirin for arthritis.
"On arrival he vomits blood again, his eyes roll"
back and the nurse cannot find a pulse.
C.P.R. has been started.  Weight about 75 kg.
His skin is white and his hands are cold.
"The last blood count, a year ago, was normal."
What are your orders?
6
80
10
23
30
19
4.5
8.6
150
0.55
0.04
0.5
0.6
0.1
0.25
1
3870
97.2
0
0
0
0
0
1
26
0
40
0
0.1
"Shock from blood loss (a bleeding ulcer), not from"
a failing heart; V-fib came when the pressure fell.
"DEFIB 200 first, then an IV; call the endoscopist"
and the surgeon now.  The empty circulation is the
"real problem: in life give group O blood at once,"
"uncrossmatched, by a massive-transfusion protocol;"
here only SALINE: run it fast (OPEN IV) until the
"systolic is near 90, then slow it: liters of saline"
dilute the blood.  No MAST; no pressor for volume.
V-fib again: LIDOCAINE 100 MG (a drip is optional).
