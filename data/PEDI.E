A 2-year-old boy wandered out of his uncle's house
on a winter night and was found an hour later lying
"in the snow behind the garage, not breathing well."
His uncle is on a methadone program and keeps his
take-home doses in the refrigerator; today's bottle
is empty.  The child had been very sleepy at supper.
Weight about 12 kg.
"He is cold to the touch, his pupils are pinpoint and"
he breathes only a few times a minute.  No pulse
can be felt; C.P.R. was started and he is bagged
with a mask.  No IV yet.
Nothing else is known of his history.
What are your orders?
3
14
1
22
10
20
4.2
9
90
1
0.02
0.15
0.4
0.2
0.6
6
3870
89.5
0.6
0
0
0
0
0
35
0
12
0
0.1
Methadone poisoning and hypothermia (about 89 F);
the drug is still being absorbed from the stomach.
INTUBATE and ventilate well (order HYPERVENTILATE).
NALOXONE 1.2 MG (0.1 mg/kg) IV or ET; repeat it when
breathing fades (it wears off before methadone).
"Here an NG TUBE stops absorption; in life no lavage,"
and charcoal only early with the airway protected.
TEMP and WARMING at once: below about 90 F the heart
answers drugs and shocks poorly.  V-fib: DEFIB 24.
"EPI 0.12 MG IV (0.01 mg/kg), spaced while he is cold."
