A 3-week-old girl was found not breathing in her
"bassinet at 5 in the morning.  Her father, a"
"policeman, started C.P.R. on the kitchen table."
The paramedics could not intubate her and
ventilated her by mask; they did not try an IV.
She was born at 37 weeks and went home on day two.
"She has fed well, but her mother noticed short"
pauses in her breathing during sleep last week.
About 3.7 kg now; birth weight 3.2 kg.
"She is limp, gray and cold at the hands and feet."
C.P.R. is in progress.
The monitor shows a flat line.
What are your orders?
0
4.3
0.2
5
10
18
4.6
9.2
70
1
0.02
0.4
0.2
0.1
0.6
3
3870
96.8
0
0
0
0
0
2
45
0
8
0
0
Pauses in a young infant's breathing (apnea) led
to hypoxic asystole.
"INTUBATE, then ventilate well (order HYPERVENTILATE)."
EPI 0.4 MG ET (by tube 0.1 mg/kg; answer Y to the
"nurse); start an IV, then EPI 0.04 MG IV (0.01 mg/kg"
= 0.4 cc of 0.1 mg/cc) every 3 to 5 minutes.
"Here ATROPINE 0.1 MG IV (the old floor; 0.02 mg/kg is"
"0.07 mg) decides the outcome, as older protocols held;"
in life never in asystole or PEA.  BICARB by the ABG is
"older protocol.  DEXTROSTIX: infants run out of sugar."
