A 30-year-old man was found at dawn in a snowbank
"behind a bar, hardly breathing.  The bartender says"
he left at 1 a.m. after going to the restroom with
a friend.  There are track marks on both arms; an
empty balloon of powder was in his pocket.
"His pupils are pinpoint.  He is stiff, icy cold and"
breathes twice a minute.  No pulse can be felt.
The paramedics bagged him by mask all the way.
Every vein is scarred: three nurses have failed
to start an IV.  C.P.R. has been started.
His clothes are wet and frozen.  He weighs about
70 kg.  No identification or history is available.
What are your orders?
0
80
10
6
20
19
4.2
9
100
0.9
0.03
0.3
0.6
0.2
0.7
6
3870
89.6
1
0
0
18
0
1
44
0
18
0
0.1
"Heroin overdose with hypothermia (below 90 F), and"
no vein: every drug goes down the ET tube.  In life
"an IO needle; naloxone also IO, IM or intranasal."
INTUBATE; EPI 2 MG ET and NALOXONE 2 MG ET (by tube
2 to 2.5 times the IV dose); repeat the naloxone:
heroin outlasts it.  Ventilate well (HYPERVENTILATE).
Take the TEMP and start WARMING at once.  The cold
"heart is slow and prone to V-fib, and drugs build"
up while he is cold: space EPI to every 6-10 minutes.
Keep trying for an IV; transfer when above 93 F.
