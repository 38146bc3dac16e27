# Good management of PEDI.G in the current room:
# drowning V-fib: 2 J/kg at once then 4 J/kg, the intraosseous needle, epinephrine after the
# second shock (every six minutes while he is under 95 F), amiodarone after the third; the
# temperature and warming.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp<40 shocks=0 : defib 60
once ry>=1 ry<=2 bp<40 shocks>=3 : amiodarone 150 mg
once : temp
every 1 ry>=1 ry<=2 bp<40 shocks>=1 since_shock>=2 : defib 120
once iv=0 : iv
once iv=2 : io
every 1 bp<40 ry>=3 since_epi>=6 temp<95 : epi 0.3 mg
every 1 bp<40 ry>=3 since_epi>=4 temp>=95 : epi 0.3 mg
every 1 bp<40 ry<=2 shocks>=2 since_epi>=6 temp<95 : epi 0.3 mg
every 1 bp<40 ry<=2 shocks>=2 since_epi>=4 temp>=95 : epi 0.3 mg
every 5 ry=2 bp>=40 bp<70 alert>=4 : midazolam 2 mg
every 2 ry=2 bp>=40 bp<70 : sync 30
once ry=2 bp>=40 shocks>=1 : amiodarone 150 mg
every 4 ry>=5 hr<60 bp>=40 bp<70 since_epi>=4 : epi 0.3 mg
once : warming
once et=0 bp<40 cy>=4 : intubate
once ry>=5 bp>=40 shocks>=1 lidocaine_doses=0 : lidocaine 30 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 0.9
once ry>4 bp>=40 bp<70 cy>2 since_shock>=2 : norepinephrine = 0.1
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
