A 68-year-old man felt a sudden tearing pain in his
"belly and back while lifting a bag of cement, and"
fainted.  His wife called the ambulance.
"The paramedics found him pale, sweating and"
"confused, with a pressure of 70; they started an IV."
He has high blood pressure and smokes.  A doctor
once told him he had a 'swelling of the big artery'.
"His belly is tender and swelling, with a throbbing"
mass above the navel.
His legs are cold and mottled.
The surgeons have been called; they need half an
hour to get the operating room ready.
What are your orders?
6
92
12
17
35
19
4.4
9
160
0.45
0.04
0.8
0.6
0.2
0.3
6
3870
97.6
0
0
1
0
0
0
30
0
26
0.05
0.1
Ruptured abdominal aortic aneurysm: hemorrhagic
shock with continuing internal bleeding.
"Volume is everything: SALINE wide open (OPEN IV,"
or ask for 6000 cc/hour) and the MAST trousers.
The hematocrit keeps falling and potassium rises
as he bleeds; check CHEMISTRY and blood gases.
"Pressors cannot fill an empty tank, but a short"
DOPAMINE run can bridge while fluid goes in.
Once the pressure is over 110 slow the fluid to
avoid overload.  Transfer to surgery at once.
