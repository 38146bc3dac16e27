# Good management of PEDI.C in the current room:
# commotio cordis: the shock at once at 2 J/kg, then 4 J/kg; epinephrine after the second,
# amiodarone 5 mg/kg after the third.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp<40 shocks=0 : defib 80
every 1 ry>=1 ry<=2 bp<40 shocks>=1 since_shock>=2 : defib 160
once ry>=1 ry<=2 bp<40 shocks>=3 : amiodarone 200 mg
once iv=0 : iv
once iv=2 : io
every 1 bp<40 ry>=3 since_epi>=4 : epi 0.4 mg
every 1 bp<40 ry<=2 shocks>=2 since_epi>=4 : epi 0.4 mg
every 5 ry=2 bp>=40 bp<70 alert>=4 : midazolam 2 mg
every 2 ry=2 bp>=40 bp<70 : sync 40
once ry=2 bp>=40 shocks>=1 : amiodarone 200 mg
every 4 ry>=5 hr<60 bp>=40 bp<70 since_epi>=4 : epi 0.4 mg
once et=0 bp<40 cy>=4 : intubate
once ry>=5 bp>=40 shocks>=1 lidocaine_doses=0 : lidocaine 40 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 1.2
once ry>4 bp>=40 bp<70 cy>2 since_shock>=2 : norepinephrine = 0.1
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
