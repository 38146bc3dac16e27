A 64-year-old man with a stomach ulcer vomited a
large amount of bright red blood at home and then
fainted in the bathroom.  His wife called for help.
The paramedics found him pale and sweating with a
thready pulse of 130 and a pressure of 60.
They could not start an IV in the ambulance.
He drinks heavily and takes aspirin for arthritis.
"On arrival he vomits blood again, his eyes roll"
back and the nurse cannot find a pulse.
C.P.R. has been started.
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
"Hemorrhagic shock from a bleeding ulcer, with"
ventricular fibrillation when the pressure fell.
"DEFIB 200 first, then start an IV at once."
The empty circulation is the real problem: run
SALINE wide open (or OPEN IV) and put on the MAST
"trousers; the bleeding goes on, the hematocrit falls."
Epinephrine buys a little time but cannot replace
volume.  Slow the fluid once the pressure is over
110 so the lungs do not flood.  Give LIDOCAINE only
for recurrent V-fib.  Transfer for surgery.
