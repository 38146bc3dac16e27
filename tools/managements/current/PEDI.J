# Good management of PEDI.J in the current room:
# dehydration shock: the intraosseous needle at once, saline boluses of 20 cc/kg reassessed,
# three at most (60 cc/kg), then norepinephrine for a pressure that stays low; the sugar;
# epinephrine when the rate falls under 60 with poor flow.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp<40 shocks=0 : defib 18
every 1 ry>=1 ry<=2 bp<40 shocks>=1 since_shock>=2 : defib 36
once ry>=1 ry<=2 bp<40 shocks>=3 : amiodarone 45 mg
once : io
once : saline 180 cc
every 3 bp<70 cy<=6 : saline 180 cc
once : dextrostix
once sgl<60 : dextrose 45 cc
once : chemistry
every 1 bp<40 ry>=3 since_epi>=4 : epi 0.09 mg
every 1 bp<40 ry<=2 shocks>=2 since_epi>=4 : epi 0.09 mg
every 5 ry=2 bp>=40 bp<70 alert>=4 : midazolam 0.63 mg
every 2 ry=2 bp>=40 bp<70 : sync 9
once ry=2 bp>=40 shocks>=1 : amiodarone 45 mg
every 4 ry>=5 hr<60 bp>=40 bp<70 since_epi>=4 : epi 0.09 mg
once et=0 bp<40 cy>=4 : intubate
once ry>=5 bp>=40 shocks>=1 lidocaine_doses=0 : lidocaine 9 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 0.3
once ry>4 bp>=40 bp<70 cy>2 since_shock>=2 : norepinephrine = 0.1
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
