A 68-year-old man felt a sudden tearing pain in his
"belly and back while lifting a bag of cement, and"
"fainted.  The paramedics found him pale, sweating"
"and confused, with a pressure of 70; they started"
"an IV.  He has high blood pressure and smokes, and"
"takes a beta-blocker, which keeps his pulse slow."
A doctor once told him he had a 'swelling of the
"big artery'.  His belly is tender and swelling,"
with a throbbing mass above the navel.
His legs are cold and mottled.  Weight about 85 kg.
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
Ruptured abdominal aortic aneurysm: shock from
"blood loss, still bleeding inside.  His beta-"
blocker hides the fast pulse of blood loss.
"Give volume, but aim for a systolic near 90 until"
the surgeon controls the bleeding: in life a higher
one bleeds more; this room does not show that harm.
"In life give blood (group O, a massive-transfusion"
"protocol); here only SALINE (2000 cc/hour, then"
slower near 90).  No MAST; pressors cannot fill an
empty tank.  Transfer to surgery at once.
