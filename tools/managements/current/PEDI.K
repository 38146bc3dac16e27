# Good management of PEDI.K in the current room:
# infant apnea with hypoxic asystole: bag and mask, the intraosseous needle, epinephrine
# 0.01 mg/kg every four minutes, then the tube and the sugar.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp<40 shocks=0 : defib 8
every 1 ry>=1 ry<=2 bp<40 shocks>=1 since_shock>=2 : defib 15
once ry>=1 ry<=2 bp<40 shocks>=3 : amiodarone 18 mg
once : io
every 1 bp<40 ry>=3 since_epi>=4 : epi 0.04 mg
every 1 bp<40 ry<=2 shocks>=2 since_epi>=4 : epi 0.04 mg
every 5 ry=2 bp>=40 bp<70 alert>=4 : midazolam 0.26 mg
every 2 ry=2 bp>=40 bp<70 : sync 4
once ry=2 bp>=40 shocks>=1 : amiodarone 18 mg
every 4 ry>=5 hr<60 bp>=40 bp<70 since_epi>=4 : epi 0.04 mg
once et=0 cy>=2 : intubate
once : dextrostix
once sgl<60 : dextrose 18 cc
once et=0 bp<40 cy>=4 : intubate
once ry>=5 bp>=40 shocks>=1 lidocaine_doses=0 : lidocaine 4 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 0.1
once ry>4 bp>=40 bp<70 cy>2 since_shock>=2 : norepinephrine = 0.1
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
