# Good management of PEDI.H in the current room:
# epiglottitis with hypoxic asystole: the airway first, then the intraosseous needle and
# epinephrine every four minutes.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp<40 shocks=0 : defib 32
every 1 ry>=1 ry<=2 bp<40 shocks>=1 since_shock>=2 : defib 64
once ry>=1 ry<=2 bp<40 shocks>=3 : amiodarone 80 mg
once et=0 : intubate
once : io
every 1 bp<40 ry>=3 since_epi>=4 : epi 0.16 mg
every 1 bp<40 ry<=2 shocks>=2 since_epi>=4 : epi 0.16 mg
every 5 ry=2 bp>=40 bp<70 alert>=4 : midazolam 1.12 mg
every 2 ry=2 bp>=40 bp<70 : sync 16
once ry=2 bp>=40 shocks>=1 : amiodarone 80 mg
every 4 ry>=5 hr<60 bp>=40 bp<70 since_epi>=4 : epi 0.16 mg
once et=0 bp<40 cy>=4 : intubate
once ry>=5 bp>=40 shocks>=1 lidocaine_doses=0 : lidocaine 16 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 0.5
once ry>4 bp>=40 bp<70 cy>2 since_shock>=2 : norepinephrine = 0.1
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
