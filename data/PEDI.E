A 2-year-old boy wandered out of his uncle's house
on a winter night and was found an hour later lying
"in the snow behind the garage, not breathing well."
His uncle is on a methadone program and keeps his
take-home doses in the refrigerator; today's bottle
is empty.  The child had been very sleepy at supper.
Weight about 12 kg.
"He is cold to the touch, his pupils are pinpoint and"
he breathes only a few times a minute.  No pulse can
be felt.  The paramedics are bagging
him with a mask.  No IV yet.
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
Methadone poisoning and hypothermia (about 89 F).
The drug is still being absorbed from the stomach.
NALOXONE 1.2 MG (0.1 mg/kg) by IV or ET tube; it
"wears off before methadone does, so repeat it."
Put in an NG TUBE to stop further absorption.
Check the TEMP: start WARMING at once.  A cold
heart is slow and will not respond well to drugs
or shocks until it is rewarmed above about 90 F.
"Intubate, hyperventilate; EPI 0.12 MG ET supports"
the slow heart.  Transfer to the pediatric ICU.
